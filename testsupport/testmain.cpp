#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the program outside CTest's environment: widgets
    // must not need a display there either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests run once more on the X server that the test command provides
    // (QT_QPA_PLATFORM=xcb) run offscreen where there is none; their checks
    // of the X server are then left out.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Creating the application object applies the user's locale to the C
    // library; numbers must never depend on it, so put it back as the
    // programs do.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
