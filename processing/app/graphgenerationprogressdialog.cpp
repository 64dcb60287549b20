/*
 * Keeps a three-column tree in step with progress reports keyed by a type name. The first report
 * for a name creates its row and later ones update it, so rows appear in the order of first
 * reports. A map beside the tree finds the rows again, and the two are filled and emptied
 * together. Cancel closes the dialog and emits a signal; stopping the work is left to whoever
 * listens.
 */
#include "processing/app/graphgenerationprogressdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMap>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvel
{

struct graphGenerationProgressDialog_t::private_t {
    QTreeWidget *tree = nullptr;
    QMap<QString, item_t *> rows;

    void buildForm(graphGenerationProgressDialog_t *form)
    {
        const char *context = "graphGenerationProgressDialog";
        form->setObjectName(QLatin1String(context));
        form->resize(532, 359);
        form->setWindowTitle(QCoreApplication::translate(context, "Graph Generation"));
        auto *layout = new QVBoxLayout(form);
        layout->setObjectName(QStringLiteral("verticalLayout"));

        tree = new QTreeWidget(form);
        tree->setObjectName(QStringLiteral("treeWidget"));
        tree->setSelectionMode(QAbstractItemView::NoSelection);
        tree->setRootIsDecorated(false);
        tree->setColumnCount(3);
        tree->setHeaderLabels({QCoreApplication::translate(context, "Source"),
                               QCoreApplication::translate(context, "Complete"),
                               QCoreApplication::translate(context, "Percent")});
        tree->setColumnWidth(1, 200);
        layout->addWidget(tree);

        auto *buttonBox = new QDialogButtonBox(form);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Cancel);
        layout->addWidget(buttonBox);

        QObject::connect(buttonBox, &QDialogButtonBox::accepted, form, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, form, &QDialog::reject);
        // Slots run in the order they were connected, so the dialog is already hidden when
        // cancelled goes out.
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, form,
                         &graphGenerationProgressDialog_t::cancelled);
    }
};

graphGenerationProgressDialog_t::item_t::item_t(const QString &type) : QTreeWidgetItem(QStringList{type}) {}

graphGenerationProgressDialog_t::graphGenerationProgressDialog_t(QWidget *parent)
    : QDialog(parent), d(std::make_unique<private_t>())
{
    d->buildForm(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

graphGenerationProgressDialog_t::~graphGenerationProgressDialog_t() = default;

void graphGenerationProgressDialog_t::setPercentDone(const QString &type, double percent)
{
    item_t *row = d->rows.value(type);
    if (!row) {
        row = new item_t(type);
        d->tree->addTopLevelItem(row);
        row->progressBar = new QProgressBar;
        row->progressBar->setTextVisible(false);
        row->progressBar->setRange(0, 100);
        // The item must be in the tree before it can hold a widget; the tree then owns the bar.
        d->tree->setItemWidget(row, 1, row->progressBar);
        d->rows.insert(type, row);
    }
    // The bar drops the fraction while the text keeps two decimals: 42.678 sets the bar to 42 and
    // the text to "42.68%".
    row->progressBar->setValue(int(percent));
    row->setText(2, QStringLiteral("%1%").arg(percent, 0, 'f', 2));
}

void graphGenerationProgressDialog_t::clear()
{
    // Deletes the items and their bars, so the map must be emptied too, or the next report would
    // use a deleted row.
    d->tree->clear();
    d->rows.clear();
}

} // namespace corvel
