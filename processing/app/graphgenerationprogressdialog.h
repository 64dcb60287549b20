#pragma once

#include <QDialog>
#include <QTreeWidgetItem>

#include <memory>

class QProgressBar;

namespace corvel
{

// Shows how far each output type's reader has got, one row per type, and
// lets the user cancel the generation.
class graphGenerationProgressDialog_t : public QDialog
{
    Q_OBJECT

public:
    // One row: the output type, a progress bar and the percent as text.
    class item_t : public QTreeWidgetItem
    {
    public:
        explicit item_t(const QString &type);
        QProgressBar *progressBar = nullptr;
    };

    explicit graphGenerationProgressDialog_t(QWidget *parent = nullptr);
    ~graphGenerationProgressDialog_t() override;

public slots:
    void setPercentDone(const QString &type, double percent);
    void clear();

signals:
    void cancelled();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
