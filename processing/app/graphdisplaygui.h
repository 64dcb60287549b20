#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

namespace corvel
{

class graphConfig_t;
class graphContext_t;

// The page of one graph: its configuration, the image generation drew for it
// (scrollable, at its logical size) and the default file name of that image.
// "Regenerate Graph" opens the configuration editor; an accepted, valid edit
// replaces the configuration and asks for the graph to be drawn again.
class graphDisplayGui_t : public QWidget
{
    Q_OBJECT

public:
    // The page owns the configuration; the context must outlive the page.
    graphDisplayGui_t(const graphContext_t *context, graphConfig_t *config, QWidget *parent = nullptr);
    ~graphDisplayGui_t() override;

    const graphConfig_t &graphConfig() const;
    const QString &title() const;
    // A copy of the image to save; null until generation has set one.
    QPixmap pixmap() const;
    // Beside the input file: its path without the suffix, "_", the title
    // made safe for file names, ".plot.png".
    QString graphFile() const;

public slots:
    // `pixmap` is the image to save; the page shows `shown`, the same graph
    // drawn for the screen's device pixel ratio, at the graph's logical size
    // (or `pixmap` itself when there is no such image).
    void setPixmap(QPixmap pixmap, QPixmap shown = QPixmap());

signals:
    void regenerate();

private slots:
    void configureGeneration();
    void updateConfig();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
