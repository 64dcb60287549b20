#include "testsupport/qstringprinter.h"

#include "widgets/aboutbox.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace zorvcommon_qt_gui
{

// Reaches the private text and title of the box without showing it.
struct aboutBoxTestAccess {
    static QString text(aboutBox_t &box) { return box.aboutText(); }
    static QString title(const aboutBox_t &box) { return box.title(); }
    static void useTemplate(aboutBox_t &box, const QString &path) { box.useTemplate(path); }
};

} // namespace zorvcommon_qt_gui

using namespace zorvcommon_qt_gui;

namespace
{

// The application's identity for one test, restored afterwards.
class aboutBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These properties belong to the whole process and would leak into later tests. TearDown()
        // relies on the order name, version, organization.
        saved = {QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                 QCoreApplication::organizationName()};
        QCoreApplication::setApplicationName(QStringLiteral("Demo"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2"));
        QCoreApplication::setOrganizationName(QStringLiteral("Example Org"));
    }

    void TearDown() override
    {
        QCoreApplication::setApplicationName(saved[0]);
        QCoreApplication::setApplicationVersion(saved[1]);
        QCoreApplication::setOrganizationName(saved[2]);
    }

    QStringList saved;
};

} // namespace

TEST_F(aboutBoxTest, templateResourceHasItsThreeLines)
{
    QFile file(QStringLiteral(":/zorvcommon-qt-gui-defaultAboutBoxText.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 46 + 52 + 79 bytes with the CR LF line ends; the file is opened without text mode, so they
    // are not translated.
    EXPECT_EQ(bytes.size(), 177);
    EXPECT_EQ(bytes, QByteArray("<h3 align=\"center\">__APPLICATION_NAME__</h3>\r\n"
                                "<p align=\"center\">Version __APPLICATION_VERSION__ \r\n"
                                "<p align=\"center\">Copyright &copy; __COPYRIGHT_YEARS__  "
                                "__ORGANIZATION_NAME__\r\n"));
}

TEST_F(aboutBoxTest, textIsFilledFromTheApplicationAndTheYears)
{
    aboutBox_t box;
    box.copyrightYears(QStringLiteral("2009-2011"));
    EXPECT_EQ(aboutBoxTestAccess::text(box), "<h3 align=\"center\">Demo</h3>\n"
                                             "<p align=\"center\">Version 1.2 \n"
                                             "<p align=\"center\">Copyright &copy;2009-2011  Example Org\n");
    EXPECT_EQ(aboutBoxTestAccess::title(box), "About Demo");
}

TEST_F(aboutBoxTest, textWithoutYearsKeepsTheTwoBlanks)
{
    // The years stay empty here; the two blanks that follow their placeholder in the template
    // remain.
    aboutBox_t box;
    EXPECT_TRUE(aboutBoxTestAccess::text(box).endsWith("Copyright &copy;  Example Org\n"));
}

TEST_F(aboutBoxTest, valuesAreTakenLiterally)
{
    // A replacement by regular expression could read the backslash sequences as back references,
    // and HTML escaping would alter the ampersand.
    QCoreApplication::setApplicationName(QStringLiteral("A\\1$0&B"));
    aboutBox_t box;
    box.copyrightYears(QStringLiteral("\\0"));
    const QString text = aboutBoxTestAccess::text(box);
    EXPECT_TRUE(text.startsWith("<h3 align=\"center\">A\\1$0&B</h3>"));
    EXPECT_TRUE(text.contains("&copy;\\0  Example Org"));
}

TEST_F(aboutBoxTest, missingTemplateGivesThePlainText)
{
    aboutBox_t box;
    box.copyrightYears(QStringLiteral("2009-2011"));
    aboutBoxTestAccess::useTemplate(box, QStringLiteral(":/no-such-template.html"));
    EXPECT_EQ(aboutBoxTestAccess::text(box), "Demo\n1.2\nCopyright 2009-2011 Example Org");
}

TEST_F(aboutBoxTest, shownBoxHoldsTitleTemplateAndAddedTextInOrder)
{
    QWidget parent;
    aboutBox_t box(&parent);
    box.copyrightYears(QStringLiteral("2009-2011"));
    box.addText(QStringLiteral("<p>first"));
    box.addText(QStringLiteral("<p>second"));

    QString title;
    QString text;
    QWidget *shownParent = nullptr;
    // showAboutBox() is expected to block in a modal event loop; the timer fires inside that loop,
    // records what is shown and accepts the box so that the call returns.
    QTimer::singleShot(0, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown)
            return;
        title = shown->windowTitle();
        text = shown->text();
        shownParent = shown->parentWidget();
        shown->accept();
    });
    box.showAboutBox();

    EXPECT_EQ(title, "About Demo");
    EXPECT_EQ(shownParent, &parent);
    EXPECT_EQ(text, "<h3 align=\"center\">Demo</h3>\n"
                    "<p align=\"center\">Version 1.2 \n"
                    "<p align=\"center\">Copyright &copy;2009-2011  Example Org\n"
                    "<p>first<p>second");
}
