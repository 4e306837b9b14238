#pragma once

#include "lobby/shared/LobbyScene.h"

#include <array>

class ZQSimpleTextField;

namespace engine {
class Label;
}

// The sign-up form. It marks each row right or wrong as the player types, and sends nothing.
class RegisterScene : public LobbyScene {
public:
    RegisterScene();

    // The form stays until the scene is destroyed.
    void onStateLeave(engine::String*) override { releaseKeys(); }

    // Returns to the account scene, and has it refill its fields.
    static void onRegisterTrueTouch(engine::Object* sender, bool cancelled);

protected:
    void onEnterTransitionEnd() override;

private:
    enum Row : std::size_t { EmailRow, NameRow, PasswordRow, ConfirmRow, RowCount };
    enum class Verdict { Empty, Right, Wrong };

    // Whether the field's text has a wrong length, or a right one. An empty text has neither.
    static bool TextJudgeFalse(const ZQSimpleTextField* field);
    static bool TextJudgeTrue(const ZQSimpleTextField* field);
    static Verdict judgeLength(const ZQSimpleTextField* field);

    void initNode();
    std::pair<ZQSimpleTextField*, engine::Label*> addRow(engine::Node* page, Row row);
    void addButtons(engine::Node* page);
    void checkForm();
    void showVerdict(Row row, Verdict verdict, engine::Label* hint, ZQSimpleTextField* tintedField = nullptr);

    void onRegisterButtonTouch() {}
    void onTermsButtonTouch() {}
    void onClauseAffirmButtonTouch() { termsMark->setVisible(!termsMark->isVisible()); }

    std::array<engine::Node*, RowCount> correctMarks{};
    std::array<engine::Node*, RowCount> errorMarks{};
    engine::Node* termsMark = nullptr;
    ZQSimpleTextField* emailField = nullptr;
    ZQSimpleTextField* nameField = nullptr;
    ZQSimpleTextField* passWordField = nullptr;
    ZQSimpleTextField* confirmField = nullptr;
    engine::Label* emailHint = nullptr;
    engine::Label* nameHint = nullptr;
    engine::Label* passWordHint = nullptr;
    engine::Label* confirmHint = nullptr;
};
