/*
 * Starts a session for a device type that nothing serves and follows how it ends. The failure has
 * to reach the user twice, in a modal box and as a session message, and finished has to come
 * exactly once, whatever is called on the session afterwards.
 */
#include "processing/app/context.h"
#include "processing/app/tests/testhelpers.h"
#include "processing/core/devicesettings.h"
#include "processing/main/trevansession.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A device type that no plug-in serves has no output set: the session says
// so where the user looks, and ends.
TEST(trevanSessionTest, ADeviceTypeWithoutOutputSetIsReportedAndEndsTheSession)
{
    QTemporaryDir dir;
    corvel_test::scopedEnv_t env;
    env.set("QUELT_APPDATA_PATH", dir.filePath(QStringLiteral("appdata")));
    env.set("QUELT_USERDATA_PATH", dir.filePath(QStringLiteral("userdata")));
    corvel::context_t context(quelt_common_qt::procAppTrevan, "resource/Trevan", "3.0.1");

    trevanSession_t session(&context, QStringLiteral("nosuchdevice"), new corvel::deviceSettings_t,
                            dir.filePath(QStringLiteral("run.cyrrel")));
    // Both signals write into one list, so the comparison below checks their order too:
    // showMessages comes before the text.
    QStringList events;
    QObject::connect(&session, &corvel::session_t::message,
                     [&events](const QString &text) { events << text; });
    QObject::connect(&session, &corvel::session_t::showMessages,
                     [&events]() { events << QStringLiteral("<show>"); });
    QSignalSpy finished(&session, &corvel::session_t::finished);
    QString text;
    // Armed before start(), because the box comes up inside that call and text is compared
    // straight after it.
    corvel_test::answerNextMessageBox(QMessageBox::Ok, &text);
    session.start();

    EXPECT_EQ(text, QStringLiteral("Failed to create device output set"));
    EXPECT_EQ(events, (QStringList{"<show>", "Failed to create device output set"}));
    EXPECT_EQ(finished.count(), 1);
    // An ended session does nothing more.
    session.start();
    session.cancelProcessing();
    EXPECT_EQ(finished.count(), 1);
}
