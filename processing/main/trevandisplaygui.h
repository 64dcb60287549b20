#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace corvel
{
class context_t;
class graphContext_t;
class graphGenerationSession_t;
class graphSaveDialog_t;
} // namespace corvel

// The graphs of one processing run: one page per configured graph whose
// input was produced, generated in the background, shown page by page and
// saved as images. The session shows it in the graphs window.
class trevanDisplayGui_t : public QWidget
{
    Q_OBJECT

public:
    trevanDisplayGui_t(corvel::context_t *context, const QString &deviceType, QWidget *parent = nullptr);
    ~trevanDisplayGui_t() override;

    // Makes the pages of the run and starts generating them; false when no
    // graph configuration was found or none of its graphs has input. The
    // context must outlive the widget.
    bool setGraphContext(const corvel::graphContext_t *graphContext);

signals:
    // The user is done with the graphs: the session ends.
    void finished();
    void message(QString message);

public slots:
    void generateAllGraphs();
    void saveCurrentGraph();
    void saveAllGraphs();
    void selectPageByTitle(QString title);
    void regenerateGraphForSender();
    void handleGraphGenerationFinished();
    void graphSavesFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the progress window of a running generation above the window
    // that holds this widget, once that window is on screen.
    void showProgress();
    // The new generation run, or null while one is running.
    corvel::graphGenerationSession_t *startGeneration();
    // The new save dialog, or null while a save is running.
    corvel::graphSaveDialog_t *saveDialog();

    struct private_t;
    std::unique_ptr<private_t> d;
};
