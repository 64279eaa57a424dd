// The length-limited input: the limit holds for typing and pasting, never for text the
// program sets; and what counts as leaving an input.

#include "gui/platform/InputSignals.h"
#include "gui/platform/LimitedLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Each slot builds a LimitedLineEdit with a limit of 5 characters; the _data slots give one row
// per case, which QFETCH reads back by column name.
class TestLimitedLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void setByProgramIsKeptWhole();
    void leavingAnInput_data();
    void leavingAnInput();
};

void TestLimitedLineEdit::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // With an empty start there is room for 5, so of the ten typed letters only "abcde" get in; in
    // the "full" row the start already fills the limit and the typed "x" is dropped.
    QTest::newRow("stops at the limit") << "" << "abcdefghij" << "abcde";
    QTest::newRow("room left") << "ab" << "xyz" << "abxyz";
    QTest::newRow("full") << "abcde" << "x" << "abcde";
}

void TestLimitedLineEdit::typing()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    LimitedLineEdit edit;
    edit.setLimit(5);
    // The start text is set by the program, so it is not cut; the cursor then goes to the end
    // without selecting, so the typing appends.
    edit.setText(start);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.end(false);
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), expected);
}

void TestLimitedLineEdit::pasting_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    // A selectFrom of -1 means no selection, with the cursor at the end. The room is the limit
    // minus the length plus what the selection replaces: "abcde" with "bcd" selected leaves 5 - 5
    // + 3 = 3, so "123" goes in, giving "a123e". In the last row the CR LF pair becomes a single
    // space.
    QTest::newRow("cut to the room") << "ab" << -1 << 0 << "123456789" << "ab123";
    QTest::newRow("over a selection") << "abcde" << 1 << 3 << "123456789" << "a123e";
    QTest::newRow("full") << "abcde" << -1 << 0 << "1" << "abcde";
    QTest::newRow("line breaks") << "" << -1 << 0 << "a\r\nb" << "a b";
}

void TestLimitedLineEdit::pasting()
{
    QFETCH(QString, start);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    LimitedLineEdit edit;
    edit.setLimit(5);
    edit.setText(start);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    if (selectFrom >= 0)
        edit.setSelection(selectFrom, selectLength);
    else
        edit.end(false);
    QApplication::clipboard()->setText(clipboard);
    // The spy starts after setText, so only the paste can fill it.
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    QTest::keySequence(&edit, QKeySequence::Paste);
    QCOMPARE(edit.text(), expected);
    // What was pasted is a user's change like typing.
    QCOMPARE(edited.isEmpty(), expected == start);
}

void TestLimitedLineEdit::setByProgramIsKeptWhole()
{
    LimitedLineEdit edit;
    edit.setLimit(5);
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    // The 28-character text is far over the limit of 5 and must come in whole, with no textEdited
    // signal.
    const QString loaded = QStringLiteral("a value far longer than five");
    edit.setText(loaded);
    QCOMPARE(edit.text(), loaded);
    QVERIFY(edited.isEmpty());
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The user may shorten it, not lengthen it.
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("xyz"));
    QCOMPARE(edit.text(), loaded);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), loaded.chopped(1));
    QCOMPARE(edit.maxLength(), 32767); // Qt's own limit stays out of the way
}

void TestLimitedLineEdit::leavingAnInput_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("click") << int(Qt::MouseFocusReason) << true;
    QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << true;
    QTest::newRow("another application") << int(Qt::ActiveWindowFocusReason) << false;
    QTest::newRow("popup") << int(Qt::PopupFocusReason) << false;
    QTest::newRow("menu bar") << int(Qt::MenuBarFocusReason) << false;
    QTest::newRow("backtab") << int(Qt::BacktabFocusReason) << true;
    // The program moving the focus, and a window closing under the input.
    QTest::newRow("program") << int(Qt::OtherFocusReason) << false;
}

void TestLimitedLineEdit::leavingAnInput()
{
    QFETCH(int, reason);
    QFETCH(bool, leaves);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    int left = 0;
    InputSignals::onLeave(first, [&left] { ++left; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(first->hasFocus());
    // The focus-out event is built and sent by hand, so the line edit sees exactly the reason the
    // row names; moving the focus for real would pick its own reason. The callback count and
    // isLeaving must agree: only Tab, Backtab, click and shortcut count as leaving.
    QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
    QApplication::sendEvent(first, &out);
    QCOMPARE(left, leaves ? 1 : 0);
    QCOMPARE(InputSignals::isLeaving(Qt::FocusReason(reason)), leaves);
}

QTEST_MAIN(TestLimitedLineEdit)
#include "tst_LimitedLineEdit.moc"
