#pragma once

#include <array>
#include <string_view>

// The names by which scenes are asked for.
namespace SceneNames {

inline constexpr std::string_view Logo = "LogoScene";
inline constexpr std::string_view Loading = "LoadingScene";
inline constexpr std::string_view Login = "LoginScene";
inline constexpr std::string_view Hall = "HallScene";
inline constexpr std::string_view Room = "RoomScene";
inline constexpr std::string_view PlayerInfo = "PlayerInfoScene";
inline constexpr std::string_view Marketplace = "MarketplaceScene";
inline constexpr std::string_view Mission = "MissionScene";
inline constexpr std::string_view RetrievePassWord = "RetrievePassWordScene";
inline constexpr std::string_view Register = "RegisterScene";
inline constexpr std::string_view SetUp = "SetUpScene";
inline constexpr std::string_view About = "AboutScene";
inline constexpr std::string_view Excise = "ExciseScene"; // the latest events, made by ExerciseScene
inline constexpr std::string_view Help = "HelpScene";

inline constexpr std::array all{Logo,    Loading,          Login,    Hall,  Room,  PlayerInfo, Marketplace,
                                Mission, RetrievePassWord, Register, SetUp, About, Excise,     Help};

} // namespace SceneNames
