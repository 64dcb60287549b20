#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>

namespace corvel_test
{

// How a test answers a blocking message box.
enum class answer_t { yes, no, escape };

// Answers the next modal message box that comes up, from inside its own
// event loop, and keeps its text in *text (when given). `seen` runs on the
// box before it is answered.
void answerNextMessageBox(answer_t answer, QString *text = nullptr,
                          std::function<void(QMessageBox *)> seen = {});

// The open message boxes over `window` with that title, after letting the
// event loop show them.
QList<QMessageBox *> messageBoxes(QWidget *window, const QString &title);

// Closes every message box over `window` and lets them be deleted.
void closeMessageBoxes(QWidget *window);

} // namespace corvel_test
