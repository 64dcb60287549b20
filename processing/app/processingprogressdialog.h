#pragma once

#include <QDialog>

#include <memory>

namespace corvel
{

// Shows how far the reading of the input file got. Only its Cancel button
// cancels the run; closing the dialog otherwise just hides it.
class processingProgressDialog_t : public QDialog
{
    Q_OBJECT

public:
    explicit processingProgressDialog_t(QWidget *parent = nullptr);
    ~processingProgressDialog_t() override;

    // Cancel, Escape and the window's close button all cancel the run: a
    // hidden dialog would leave the run going on unseen.
    void reject() override;

public slots:
    void setPercentDone(double percent);

signals:
    void processingCancelled();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
