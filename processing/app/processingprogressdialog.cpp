/*
 * Shows how far a run has come, as a bar and as a number, and turns a rejected dialog into a
 * cancel signal. The code that drives the run feeds setPercentDone; reaching 100 does not close
 * the dialog. The Cancel button leads through the virtual reject(), which hides the window and
 * then emits processingCancelled.
 */
#include "processing/app/processingprogressdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace corvel
{

struct processingProgressDialog_t::private_t {
    QProgressBar *progressBar = nullptr;
    QLabel *percentLabel = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void buildForm(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("processingProgressDialog"));
        dialog->resize(344, 78);
        // Not modal: a modal window would hold back the main window's close
        // (and its Quit) until the run ends. The main window keeps its own
        // form from input while a run reads.
        dialog->setModal(false);
        dialog->setWindowTitle(QCoreApplication::translate("processingProgressDialog", "Processing Data"));
        auto *grid = new QGridLayout(dialog);
        grid->setObjectName(QStringLiteral("gridLayout"));

        progressBar = new QProgressBar(dialog);
        progressBar->setObjectName(QStringLiteral("progressBar"));
        progressBar->setValue(0);
        progressBar->setTextVisible(false);
        progressBar->setFormat(QString());
        grid->addWidget(progressBar, 0, 0);

        percentLabel = new QLabel(dialog);
        percentLabel->setObjectName(QStringLiteral("percentLabel"));
        percentLabel->setMinimumWidth(40);
        QFont font = percentLabel->font();
        font.setKerning(true);
        percentLabel->setFont(font);
        percentLabel->setAlignment(Qt::AlignCenter);
        percentLabel->setTextInteractionFlags(Qt::NoTextInteraction);
        grid->addWidget(percentLabel, 0, 1);

        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Cancel);
        grid->addWidget(buttonBox, 1, 0, 1, 2);
    }
};

processingProgressDialog_t::processingProgressDialog_t(QWidget *parent) : QDialog(parent), d(new private_t)
{
    d->buildForm(this);
    // setWindowFlag hides a window that is already shown, so this belongs before the first show.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

processingProgressDialog_t::~processingProgressDialog_t() = default;

// Escape and closing the window end up here too, since QDialog calls the virtual reject() for
// them. The base call comes first: the dialog is hidden and rejected() has gone out before
// listeners hear processingCancelled.
void processingProgressDialog_t::reject()
{
    QDialog::reject();
    emit processingCancelled();
}

// Takes a percentage, not a fraction. The bar drops the decimals and the label rounds to two:
// 42.678 gives 42 and "42.68%". QProgressBar ignores values outside its default range of 0 to 100,
// so 101 leaves the bar as it was while the label reads "101.00%".
void processingProgressDialog_t::setPercentDone(double percent)
{
    d->progressBar->setValue(static_cast<int>(percent));
    d->percentLabel->setText(QStringLiteral("%1%").arg(percent, 0, 'f', 2));
}

} // namespace corvel
