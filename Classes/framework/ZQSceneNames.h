/*
 * Holds the texts that tie a request for a scene to the entry that makes it. The factory and the
 * scene manager compare them by content, so case and spelling count, and a text need not be the
 * name of the class.
 */
#pragma once

#include <array>
#include <string_view>

// The names by which scenes are asked for.
namespace SceneNames {

inline constexpr std::string_view kLogo = "LogoScene";
inline constexpr std::string_view kLoading = "LoadingScene";
inline constexpr std::string_view kLogin = "LoginScene";
inline constexpr std::string_view kHall = "HallScene";
inline constexpr std::string_view kRoom = "RoomScene";
inline constexpr std::string_view kPlayerInfo = "PlayerInfoScene";
inline constexpr std::string_view kMarketplace = "MarketplaceScene";
inline constexpr std::string_view kMission = "MissionScene";
inline constexpr std::string_view kRetrievePassWord = "RetrievePassWordScene";
inline constexpr std::string_view kRegister = "RegisterScene";
inline constexpr std::string_view kSetUp = "SetUpScene";
inline constexpr std::string_view kAbout = "AboutScene";
inline constexpr std::string_view kExcise = "ExciseScene"; // the latest events, made by ExerciseScene
inline constexpr std::string_view kHelp = "HelpScene";

// The size is deduced, but the list is kept by hand: a new name must be added here as well.
inline constexpr std::array kAll{
    kLogo,    kLoading,          kLogin,    kHall,  kRoom,  kPlayerInfo, kMarketplace,
    kMission, kRetrievePassWord, kRegister, kSetUp, kAbout, kExcise,     kHelp};

} // namespace SceneNames
