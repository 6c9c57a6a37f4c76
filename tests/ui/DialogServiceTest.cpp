// The dialog service: the real message boxes show exactly the buttons, icon and default asked
// for and report the button pressed; the scripted service fails tests on surprises.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ScriptedDialogService.h"
#include "ui/DialogService.h"

namespace {

// The six questions of the message table: buttons, icon and preselected button.
struct QuestionCase {
    // Each case pairs the service's description of a question with the QMessageBox buttons, icon
    // and default button it must produce.
    DialogButtons buttons;
    DialogIcon icon;
    DialogAnswer preselected;
    QMessageBox::StandardButtons expectButtons;
    QMessageBox::Icon expectIcon;
    QMessageBox::StandardButton expectDefault;
};

// The rows cover both icons shown (Exclamation becomes Warning, None becomes NoIcon), and each
// button set with more than one preselected answer, so the default button must follow the
// preselected answer rather than the order of the buttons.
const QuestionCase kQuestions[] = {
    {DialogButtons::YesNo, DialogIcon::Question, DialogAnswer::No,
     QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No},
    {DialogButtons::YesNoCancel, DialogIcon::Question, DialogAnswer::Yes,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
     QMessageBox::Yes},
    {DialogButtons::Ok, DialogIcon::Exclamation, DialogAnswer::Ok, QMessageBox::Ok,
     QMessageBox::Warning, QMessageBox::Ok},
    {DialogButtons::YesNoCancel, DialogIcon::Question, DialogAnswer::No,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
     QMessageBox::No},
    {DialogButtons::YesNo, DialogIcon::Question, DialogAnswer::Yes,
     QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes},
    {DialogButtons::Ok, DialogIcon::None, DialogAnswer::Ok, QMessageBox::Ok, QMessageBox::NoIcon,
     QMessageBox::Ok},
};

TEST(QtDialogService, QuestionBoxHasExactlyTheButtonsIconAndDefault) {
    for (const QuestionCase& c : kQuestions) {
        QMessageBox box;
        // The text contains markup and the texts carry padding spaces, to check that both are kept
        // exactly as given.
        const Question q{QStringLiteral("<b>50%</b> hotovo?  "), QStringLiteral("  Upozornenie!"),
                         c.buttons, c.icon, c.preselected};
        // The box is only configured, never shown, so it can be inspected directly without a modal
        // loop.
        QtDialogService::ConfigureQuestionBox(box, q);
        EXPECT_EQ(box.standardButtons(), c.expectButtons);
        EXPECT_EQ(box.icon(), c.expectIcon);
        // Asserted first because the next line dereferences the default button.
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.standardButton(box.defaultButton()), c.expectDefault);
        EXPECT_EQ(box.text(), q.text);
        EXPECT_EQ(box.textFormat(), Qt::PlainText) << "texts are shown as they stand";
        EXPECT_EQ(box.windowTitle(), q.caption);
    }
}

// Runs `act` on the message box once it is shown modally.
void WhenBoxShown(std::function<void(QMessageBox&)> act) {
    // A zero-time single shot runs from the first event loop that starts. Ask and ShowMessage
    // block in the box's modal loop, so by then the active modal widget is the box. A failed
    // ASSERT here leaves only the lambda, not the test.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

TEST(QtDialogService, AskReportsTheButtonPressed) {
    QtDialogService service;
    const Question yesNoCancel{QStringLiteral("Zapísať?  "), QStringLiteral("  Nový rekord hry!"),
                               DialogButtons::YesNoCancel, DialogIcon::Question, DialogAnswer::Yes};
    const struct {
        QMessageBox::StandardButton press;
        DialogAnswer answer;
    } presses[] = {{QMessageBox::Yes, DialogAnswer::Yes},
                   {QMessageBox::No, DialogAnswer::No},
                   {QMessageBox::Cancel, DialogAnswer::Cancel}};
    for (const auto& p : presses) {
        // The lambda captures p by reference; this works because it runs during the Ask call of
        // the same iteration.
        WhenBoxShown([&](QMessageBox& box) { box.button(p.press)->click(); });
        EXPECT_EQ(service.Ask(yesNoCancel), p.answer);
    }

    // Enter takes the preselected button.
    WhenBoxShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    // Return takes the preselected button: Yes for this question, No for the next one, whatever
    // order the buttons have.
    EXPECT_EQ(service.Ask(yesNoCancel), DialogAnswer::Yes);
    const Question abandon{QStringLiteral("Ukončiť?  "), QStringLiteral("  Upozornenie!"),
                           DialogButtons::YesNo, DialogIcon::Question, DialogAnswer::No};
    WhenBoxShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(service.Ask(abandon), DialogAnswer::No);
}

TEST(QtDialogService, ShowMessageIsAPlainBoxCaptionedMervolan) {
    QtDialogService service;
    bool seen = false;
    WhenBoxShown([&](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Mervolan"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        // The percent sign and the markup must come through unchanged, as plain text.
        EXPECT_EQ(box.text(), QStringLiteral("Rekord 100% <i>"));
        box.button(QMessageBox::Ok)->click();
    });
    service.ShowMessage(QStringLiteral("Rekord 100% <i>"));
    EXPECT_TRUE(seen);
}

TEST(QtDialogService, ClassicFiltersBecomeQtFilters) {
    // Classic filters alternate descriptions and patterns separated by bars. When the description
    // already names the pattern, it is not added again; semicolons become spaces, pairs are joined
    // with ";;", and text with no bar is kept unchanged.
    EXPECT_EQ(QtDialogService::QtFilter(QStringLiteral("Mervolan data file (*.mvg)|*.mvg")),
              QStringLiteral("Mervolan data file (*.mvg)"));
    EXPECT_EQ(QtDialogService::QtFilter(QStringLiteral("JPEG|*.jpg;*.jpeg|Bitmap|*.bmp")),
              QStringLiteral("JPEG (*.jpg *.jpeg);;Bitmap (*.bmp)"));
    EXPECT_EQ(QtDialogService::QtFilter(QStringLiteral("Pictures (*.jpg)")),
              QStringLiteral("Pictures (*.jpg)"));
}

TEST(ScriptedDialogService, AnswersInScriptOrderAndRecordsWhatWasAsked) {
    ScriptedDialogService service;
    service.ExpectMessage("Heslo je nekorektné!!!");
    service.ExpectQuestion(Containing("rozohratú hru"), DialogAnswer::No);
    service.ExpectSaveFile(QStringLiteral("/tmp/a.mvg"));
    service.ExpectPrint(false);

    service.ShowMessage(QStringLiteral("Heslo je nekorektné!!!"));
    const Question q{QStringLiteral("Tento proces ukončí rozohratú hru!  "),
                     QStringLiteral("  Upozornenie!"), DialogButtons::YesNo, DialogIcon::Question,
                     DialogAnswer::No};
    // Only a substring of the question was scripted, so the full text with its trailing spaces
    // still matches.
    EXPECT_EQ(service.Ask(q), DialogAnswer::No);
    FileRequest save;
    save.caption = QStringLiteral("Uložiť ako");
    save.defaultExtension = QStringLiteral("mvg");
    EXPECT_EQ(service.SaveFile(save), QStringLiteral("/tmp/a.mvg"));
    QPrinter printer;
    EXPECT_FALSE(service.Print(printer));
    // All four scripted answers have been used, in the order they were queued.
    EXPECT_TRUE(service.AllUsed());

    // Every prompt is recorded with its details: index 1 is the question and index 2 the save
    // dialog.
    ASSERT_EQ(service.Shown().size(), 4u);
    EXPECT_EQ(service.Shown()[1].question.preselected, DialogAnswer::No);
    EXPECT_EQ(service.Shown()[2].file.defaultExtension, QStringLiteral("mvg"));
}

TEST(ScriptedDialogService, ModalDialogIsFilledAndClosedWithTheScriptedResult) {
    ScriptedDialogService service;
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frm_Rekord"));
    auto* name = new QLineEdit(&dialog);
    bool accepted = false;
    QObject::connect(&dialog, &QDialog::accepted, [&] { accepted = true; });
    service.ExpectModal("frm_Rekord", QDialog::Accepted,
                        [&](QDialog&) { QTest::keyClicks(name, QStringLiteral("Jano")); });
    // The action runs before the dialog is closed with the scripted result, so the typed name and
    // the accepted signal are both present once RunModal returns.
    EXPECT_EQ(service.RunModal(dialog), QDialog::Accepted);
    EXPECT_EQ(name->text(), QStringLiteral("Jano"));
    EXPECT_TRUE(accepted);
}

// Scenarios that must fail the test that runs them.
void MessageWithEmptyScript() {
    // Each scenario builds its own service, so its failures, including those raised by the
    // destructor when the function ends, happen inside the EXPECT_NONFATAL_FAILURE that runs it.
    ScriptedDialogService service;
    service.ShowMessage(QStringLiteral("Ľutujem!"));
}

void QuestionWhereMessageWasScripted() {
    ScriptedDialogService service;
    service.ExpectMessage("Ľutujem!");
    const Question q{QStringLiteral("Ľutujem!"),
                     {},
                     DialogButtons::YesNo,
                     DialogIcon::Question,
                     DialogAnswer::Yes};
    // A mismatched prompt uses up the scripted step and is answered as if closed.
    EXPECT_EQ(service.Ask(q), DialogAnswer::Closed);
}

void MessageWithOtherText() {
    ScriptedDialogService service;
    service.ExpectMessage(Containing("Blahoželám"));
    service.ShowMessage(QStringLiteral("Ľutujem!"));
}

void QuestionNeverAsked() {
    ScriptedDialogService service;
    service.ExpectQuestion("Želáte si Mervolan ukončiť?  ", DialogAnswer::Yes);
    // VerifyAllUsed reports the unused answer once and forgets it, so AllUsed is true afterwards
    // and the destructor adds no second failure.
    service.VerifyAllUsed();
    EXPECT_TRUE(service.AllUsed());
}

void OpenDialogNeverShown() {
    ScriptedDialogService service;
    // Nothing is verified here, so the only failure comes from the destructor.
    service.ExpectOpenFile(QStringLiteral("x.mvg"));
}

TEST(ScriptedDialogService, UnexpectedPromptFailsTheTest) {
    // Each scenario is checked against a fragment of its failure text: no step at all, the wrong
    // kind, and a text mismatch described with "text containing".
    EXPECT_NONFATAL_FAILURE(MessageWithEmptyScript(), "Unexpected message box");
    EXPECT_NONFATAL_FAILURE(QuestionWhereMessageWasScripted(), "the script expected a message box");
    EXPECT_NONFATAL_FAILURE(MessageWithOtherText(), "text containing");
}

TEST(ScriptedDialogService, UnusedAnswersFailWhenVerifiedOrDestroyed) {
    EXPECT_NONFATAL_FAILURE(QuestionNeverAsked(), "was never shown");
    // "any text" is how a caption matched by TextMatch::Any is described.
    EXPECT_NONFATAL_FAILURE(OpenDialogNeverShown(), "open dialog with any text was never shown");
}

} // namespace
