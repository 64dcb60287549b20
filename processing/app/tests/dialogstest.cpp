/*
 * Exercises the dialogs of the processing program: the message log, the about box, the help
 * browser and the busy notice. A test builds a dialog on the stack, drives it with calls, clicks
 * or keys, and reads the result from child widgets that it looks up by object name. Those object
 * names, the window titles and the texts are therefore fixed by the checks here. The help tests
 * also depend on pages on disk, either those beside the test program or ones written for the test.
 */
#include "processing/app/context.h"
#include "processing/app/dlgabout.h"
#include "processing/app/dlgbusy.h"
#include "processing/app/dlghelp.h"
#include "processing/app/dlgmessages.h"
#include "processing/app/tests/testhelpers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace corvel;

namespace
{

// A context of the processing program whose data folders lie in a
// temporary folder; the resource hint decides where the help pages are.
class dialogsTest_t : public testing::Test
{
protected:
    // Runs before each test body, so both variables are in place when a context is built. A failed
    // assertion here makes gtest skip the body.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_env.set("QUELT_APPDATA_PATH", m_dir.path() + QStringLiteral("/appdata"));
        m_env.set("QUELT_USERDATA_PATH", m_dir.path() + QStringLiteral("/userdata"));
    }

    // The test owns the context. It has to be declared before the dialog that receives its raw
    // pointer, so that it is destroyed after it. The version given here is the one the about box
    // is expected to show.
    std::unique_ptr<context_t> makeContext(const std::string &resourceHint = "resource/Trevan")
    {
        return std::make_unique<context_t>(quelt_common_qt::procAppTrevan, resourceHint, "3.0.1");
    }

    // Members are destroyed in reverse order, so m_env goes first and the folder its variables
    // name is deleted afterwards.
    QTemporaryDir m_dir;
    corvel_test::scopedEnv_t m_env;
};

// Writes a help page into the folder.
void writePage(const QString &folder, const QString &name, const QByteArray &html)
{
    // The two parts are joined as they are, so folder must end with a slash. Truncate keeps no old
    // bytes when a page is replaced by a shorter one. A failed open returns from this helper only;
    // the calling test goes on.
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(html);
}

} // namespace

TEST_F(dialogsTest_t, MessagesAreAppendedLineByLineAndCleared)
{
    const auto context = makeContext();
    dlgMessages_t dialog(context.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Messages"));
    auto *area = dialog.findChild<QPlainTextEdit *>(QStringLiteral("messageArea"));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isReadOnly());

    dialog.handleMessage(QStringLiteral("Processing complete"));
    dialog.handleMessage(QStringLiteral("Generating graphs"));
    // The line break stands between messages, with none after the last.
    EXPECT_EQ(area->toPlainText(), QStringLiteral("Processing complete\nGenerating graphs"));

    QPushButton *clear = nullptr;
    // The button is found by its exact text, so another wording, or an ampersand for a shortcut,
    // leaves clear null and ends the test at the assertion below.
    for (QAbstractButton *button :
         dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons())
        if (button->text() == QStringLiteral("Clear"))
            clear = qobject_cast<QPushButton *>(button);
    ASSERT_NE(clear, nullptr);
    clear->click();
    EXPECT_TRUE(area->toPlainText().isEmpty());
}

TEST_F(dialogsTest_t, AboutShowsVersionAndBuildDateAndKeepsItsSize)
{
    const auto context = makeContext();
    dlgAbout_t dialog(context.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("versionLabel"))->text(), QStringLiteral("3.0.1"));
    const QString date = dialog.findChild<QLabel *>(QStringLiteral("dateLabel"))->text();
    // A short month name, a day without padding and a four-digit year: "Mar 7 2024" matches, "Mar
    // 7 2024" with the two blanks that __DATE__ puts before a one-digit day does not.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[A-Z][a-z]{2} [1-9][0-9]? [0-9]{4}$")).match(date).hasMatch())
        << date.toStdString();
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(dialog.minimumSize(), QSize(584, 532));
    EXPECT_EQ(dialog.maximumSize(), QSize(584, 532));
    // The logos are compiled into the library.
    EXPECT_FALSE(dialog.findChild<QLabel *>(QStringLiteral("officeLabel"))->pixmap().isNull());
    EXPECT_FALSE(dialog.findChild<QLabel *>(QStringLiteral("label_17"))->pixmap().isNull());
    EXPECT_TRUE(
        dialog.findChild<QLabel *>(QStringLiteral("appLabel"))->text().contains(QStringLiteral("Trevan")));
}

TEST_F(dialogsTest_t, ApplicationIconsAreCompiledIn)
{
    // A path that starts with ":/" is looked up in Qt's compiled resources; a name that is not
    // there gives a null pixmap instead of an error.
    for (const char *name :
         {":/Trevan.png", ":/Quelt.png", ":/quit.png", ":/whatsNew.png", ":/help.png", ":/info.png"})
        EXPECT_FALSE(QPixmap(QString::fromLatin1(name)).isNull()) << name;
}

TEST_F(dialogsTest_t, HelpContentsShowTheShippedOverview)
{
    // The runtime tree's help pages, as the program finds them (the tests
    // run from the program's folder).
    const auto context = makeContext("resource/Trevan");
    dlgHelp_t dialog(context.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Trevan Help"));
    dialog.showContents();
    EXPECT_TRUE(dialog.isVisible());
    auto *browser = dialog.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    // Only the last part of the address is compared, so the check does not depend on where the
    // folder lies.
    EXPECT_EQ(browser->source().fileName(), QStringLiteral("Overview.htm"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Trevan")));
}

TEST_F(dialogsTest_t, ShippedHelpPagesLinkOnlyToPagesThatExist)
{
    // Built from the executable's folder, not from the working directory, so the pages must lie
    // beside the test program.
    const QString helpDir = QCoreApplication::applicationDirPath() + QStringLiteral("/resource/Trevan/help/");
    // Captures a target up to the closing quote or a '#', so href="New.htm#top" yields New.htm.
    // Leaving out ':' skips addresses with a scheme, such as http, and asking for at least one
    // character skips href="#top", which stays on the same page.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)[\"#]"));
    for (const char *page : {"Overview.htm", "New.htm"}) {
        QFile file(helpDir + QLatin1String(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString html = QString::fromUtf8(file.readAll());
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(helpDir + target)) << page << " links to " << target.toStdString();
        }
    }
}

TEST_F(dialogsTest_t, MissingHelpPageWarnsWithItsPathAndLeavesTheWindowHidden)
{
    const auto context = makeContext();
    dlgHelp_t dialog(context.get());
    QString text;
    QString title;
    // Arranged before showHelp(), because the answer must be waiting when the box opens. The two
    // strings are filled by then and are compared only after the call.
    corvel_test::answerNextMessageBox(QMessageBox::Ok, &text, &title);
    dialog.showHelp(QStringLiteral("Missing.htm"));
    EXPECT_EQ(title, QStringLiteral("Invalid Page"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("There was an error loading the help page"));
    EXPECT_EQ(lines[1], context->resourceDir() + QStringLiteral("help/Missing.htm"));
    EXPECT_EQ(lines[2], QStringLiteral("Please try another page."));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(dialogsTest_t, HelpHistoryDrivesBackAndForwardAndF5Reloads)
{
    // A resource folder of its own lets this test write and change pages without touching the
    // shipped ones.
    const auto context = makeContext("resource/corvel-tests-help");
    const QString helpDir = context->resourceDir() + QStringLiteral("help/");
    ASSERT_TRUE(QDir().mkpath(helpDir));
    // A scope guard: the deleter removes the folder, also when an assertion returns early. The
    // pointer is never followed, but it must not be null, since unique_ptr skips its deleter then.
    // Declared after context, it runs while context still exists.
    const std::unique_ptr<void, std::function<void(void *)>> removeFolder(
        this, [&context](void *) { QDir(context->resourceDir()).removeRecursively(); });
    writePage(helpDir, QStringLiteral("Overview.htm"), "<p>first</p><a href=\"Second.htm\">next</a>");
    writePage(helpDir, QStringLiteral("Second.htm"), "<p>second</p>");

    dlgHelp_t dialog(context.get());
    auto *browser = dialog.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    auto *back = dialog.findChild<QToolButton *>(QStringLiteral("backButton"));
    auto *forward = dialog.findChild<QToolButton *>(QStringLiteral("forwardButton"));
    dialog.showContents();
    // The first page has nothing before or after it in the history.
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    // Following the link.
    browser->setSource(QUrl::fromLocalFile(helpDir + QStringLiteral("Second.htm")));
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("first")));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());

    // The mouse's forward and back buttons.
    QTest::mouseClick(&dialog, Qt::XButton2);
    EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("second")));
    QTest::mouseClick(&dialog, Qt::XButton1);
    EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("first")));

    // The page now showing is changed on disk. The step back just before matters, because F5
    // reloads the current page and that must be Overview.htm.
    writePage(helpDir, QStringLiteral("Overview.htm"), "<p>changed</p>");
    dialog.activateWindow();
    // Qt triggers shortcuts only in the active window, so the key waits for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(browser, Qt::Key_F5);
    EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("changed")));
}

TEST_F(dialogsTest_t, BusyNoticeIgnoresEscapeAndTakesNewTexts)
{
    dlgBusy_t busy;
    EXPECT_TRUE(busy.isModal());
    EXPECT_EQ(busy.parent(), nullptr);
    busy.showWithText(QStringLiteral("Loading Settings..."));
    auto *label = busy.findChild<QLabel *>(QStringLiteral("informativeLabel"));
    EXPECT_EQ(label->text(), QStringLiteral("Loading Settings..."));
    // Escape closes an ordinary QDialog; the notice has to stay until code closes it.
    QTest::keyClick(&busy, Qt::Key_Escape);
    EXPECT_TRUE(busy.isVisible());
    // A second call on the visible notice must reuse the same label, as the pointer found earlier
    // is read again.
    busy.showWithText(QStringLiteral("Loading the Main Window..."));
    EXPECT_EQ(label->text(), QStringLiteral("Loading the Main Window..."));
    busy.close();
}

// The first case works out as 40 + (1240 - 420) / 2 = 450 across and (800 - 75) / 2 = 362.5, cut
// to 362, down. In the second, 45.5 becomes 45 and 0.5 becomes 0.
TEST_F(dialogsTest_t, BusyNoticeIsCentredOnTheScreenOrOverItsWidget)
{
    // A task bar at the left: the available area starts at x = 40.
    EXPECT_EQ(dlgBusy_t::centredTopLeft(QRect(40, 0, 1240, 800), QSize(420, 75)), QPoint(450, 362));
    // Halves are cut towards zero.
    EXPECT_EQ(dlgBusy_t::centredTopLeft(QRect(0, 0, 101, 11), QSize(10, 10)), QPoint(45, 0));

    // Without a widget the notice already has its place when constructed, before it is shown.
    dlgBusy_t onScreen;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(onScreen.geometry().topLeft(), dlgBusy_t::centredTopLeft(area, QSize(420, 75)));

    QWidget window;
    window.setGeometry(100, 200, 1000, 500);
    dlgBusy_t overWindow(&window);
    overWindow.showWithText(QStringLiteral("Working"));
    // The size is read back after showing, so the check holds even if the text changed it.
    EXPECT_EQ(overWindow.geometry().topLeft(),
              dlgBusy_t::centredTopLeft(window.geometry(), overWindow.size()));
    overWindow.close();
}
