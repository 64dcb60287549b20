#include "monitor-gui/quality/devicegraphsettingsdialog.h"

#include "monitor-gui/quality/devicegraphset.h"
#include "monitor-gui/quality/devicegraphsettings.h"
#include "monitor-gui/quality/graphiditem.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace quelt_common_qt_gui
{

namespace
{

// The form's texts are translated in the form's own context.
QString formText(const char *text)
{
    return QCoreApplication::translate("deviceGraphSettingsDialog", text);
}

QTreeWidget *newGraphList(QWidget *parent, const char *name)
{
    auto *tree = new QTreeWidget(parent);
    tree->setObjectName(QString::fromLatin1(name));
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setAlternatingRowColors(true);
    // The items are not editable: a double click only moves the item.
    tree->setEditTriggers(QAbstractItemView::DoubleClicked);
    return tree;
}

QPushButton *newMoveButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    button->setMinimumSize(0, 0);
    return button;
}

QLabel *newTitleLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Moves the first selected item of one list to the end of the other.
bool moveSelected(QTreeWidget *from, QTreeWidget *to)
{
    const QList<QTreeWidgetItem *> selected = from->selectedItems();
    if (selected.isEmpty())
        return false;
    QTreeWidgetItem *item = from->takeTopLevelItem(from->indexOfTopLevelItem(selected.first()));
    if (!item)
        return false;
    to->addTopLevelItem(item);
    return true;
}

} // namespace

struct deviceGraphSettingsDialog_t::private_t {
    QVBoxLayout *verticalLayout_3 = nullptr;
    QGroupBox *groupBox = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *limitsLabel = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QTreeWidget *availableTree = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QPushButton *excludeButton = nullptr;
    QPushButton *includeButton = nullptr;
    QTreeWidget *usedTree = nullptr;
    QGroupBox *buttonsGroup = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    unsigned int minimum = 0;
    unsigned int maximum = 0;
    const deviceGraphSet_t *graphSet = nullptr;
    std::vector<std::string> available;

    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("deviceGraphSettingsDialog"));
        dialog->resize(771, 443);
        dialog->setStyleSheet(QString());
        verticalLayout_3 = new QVBoxLayout(dialog);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);

        groupBox = new QGroupBox(dialog);
        groupBox->setObjectName(QStringLiteral("groupBox"));
        gridLayout = new QGridLayout(groupBox);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        limitsLabel = new QLabel(groupBox);
        limitsLabel->setObjectName(QStringLiteral("limitsLabel"));
        limitsLabel->setAlignment(Qt::AlignCenter);
        gridLayout->addWidget(limitsLabel, 0, 0, 1, 3);
        label = newTitleLabel(groupBox, "label");
        gridLayout->addWidget(label, 1, 0);
        label_2 = newTitleLabel(groupBox, "label_2");
        gridLayout->addWidget(label_2, 1, 2);
        availableTree = newGraphList(groupBox, "availableTree");
        gridLayout->addWidget(availableTree, 2, 0);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->addStretch(1);
        excludeButton = newMoveButton(groupBox, "excludeButton");
        verticalLayout->addWidget(excludeButton);
        includeButton = newMoveButton(groupBox, "includeButton");
        verticalLayout->addWidget(includeButton);
        verticalLayout->addStretch(1);
        gridLayout->addLayout(verticalLayout, 2, 1);

        usedTree = newGraphList(groupBox, "usedTree");
        usedTree->setDragDropMode(QAbstractItemView::InternalMove);
        gridLayout->addWidget(usedTree, 2, 2);
        verticalLayout_3->addWidget(groupBox);

        buttonsGroup = new QGroupBox(dialog);
        buttonsGroup->setObjectName(QStringLiteral("buttonsGroup"));
        verticalLayout_2 = new QVBoxLayout(buttonsGroup);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        buttonBox = new QDialogButtonBox(buttonsGroup);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        verticalLayout_2->addWidget(buttonBox);
        verticalLayout_3->addWidget(buttonsGroup);

        QWidget::setTabOrder(buttonBox, availableTree);
        QWidget::setTabOrder(availableTree, usedTree);
        QWidget::setTabOrder(usedTree, excludeButton);
        QWidget::setTabOrder(excludeButton, includeButton);

        dialog->setWindowTitle(formText("Graphs Configuration"));
        groupBox->setTitle(QString());
        buttonsGroup->setTitle(QString());
        label->setText(formText("Available"));
        label_2->setText(formText("Used"));
        excludeButton->setText(formText("<<"));
        includeButton->setText(formText(">>"));
    }
};

deviceGraphSettingsDialog_t::deviceGraphSettingsDialog_t(QWidget *parent)
    : QDialog(parent), d(std::make_unique<private_t>())
{
    d->setupUi(this);

    connect(d->availableTree, &QTreeWidget::itemSelectionChanged, this,
            &deviceGraphSettingsDialog_t::updateIncludeButton);
    connect(d->usedTree, &QTreeWidget::itemSelectionChanged, this,
            &deviceGraphSettingsDialog_t::updateExcludeButton);
    connect(d->includeButton, &QPushButton::clicked, this,
            &deviceGraphSettingsDialog_t::includeSelectedGraph);
    connect(d->excludeButton, &QPushButton::clicked, this,
            &deviceGraphSettingsDialog_t::excludeSelectedGraph);
    connect(d->usedTree, &QTreeWidget::itemDoubleClicked, this,
            &deviceGraphSettingsDialog_t::excludeSelectedGraph);
    connect(d->availableTree, &QTreeWidget::itemDoubleClicked, this,
            &deviceGraphSettingsDialog_t::includeSelectedGraph);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QPushButton *defaults = d->buttonBox->addButton(formText("Use Defaults"), QDialogButtonBox::ActionRole);
    connect(defaults, &QPushButton::clicked, this, &deviceGraphSettingsDialog_t::useDefaultSettings);

    setUsageLimits(deviceGraphSet_t::DEFAULT_MIN_USED_GRAPHS, deviceGraphSet_t::DEFAULT_MAX_USED_GRAPHS);
    useDefaultSettings();
}

deviceGraphSettingsDialog_t::~deviceGraphSettingsDialog_t() = default;

void deviceGraphSettingsDialog_t::setDeviceGraphSet(const deviceGraphSet_t *set)
{
    d->graphSet = set;
    d->available = set ? set->graphIds() : std::vector<std::string>();
}

void deviceGraphSettingsDialog_t::setSettings(const deviceGraphSettings_t &settings)
{
    d->availableTree->clear();
    d->usedTree->clear();
    for (const std::string &id : d->available)
        d->availableTree->addTopLevelItem(new graphIdItem_t(id));
    for (unsigned int i = 0; i < settings.count(); ++i) {
        const std::string &wanted = settings.graphId(i).graphId();
        for (int row = 0; row < d->availableTree->topLevelItemCount(); ++row) {
            auto *item = static_cast<graphIdItem_t *>(d->availableTree->topLevelItem(row));
            if (item->graphId() == wanted) {
                d->usedTree->addTopLevelItem(d->availableTree->takeTopLevelItem(row));
                break;
            }
        }
    }
    updateButtons();
}

deviceGraphSettings_t deviceGraphSettingsDialog_t::settings() const
{
    deviceGraphSettings_t result;
    for (int row = 0; row < d->usedTree->topLevelItemCount(); ++row)
        result.addGraphId(graphId_t(static_cast<graphIdItem_t *>(d->usedTree->topLevelItem(row))->graphId()));
    return result;
}

void deviceGraphSettingsDialog_t::setUsageLimits(unsigned int minimum, unsigned int maximum)
{
    d->minimum = minimum;
    d->maximum = maximum;
    QStringList parts;
    if (minimum != 0)
        parts << formText("Minimum Graphs: %1").arg(minimum);
    if (maximum != 0)
        parts << formText("Maximum Graphs: %1").arg(maximum);
    d->limitsLabel->setText(parts.join(QStringLiteral(" / ")));
    updateButtons();
}

void deviceGraphSettingsDialog_t::useDefaultSettings()
{
    setSettings(deviceGraphSettings_t(d->graphSet));
}

void deviceGraphSettingsDialog_t::includeSelectedGraph()
{
    // A double click reaches here past the include button: keep to its
    // limit, so the used list never grows beyond the maximum.
    if (!canInclude())
        return;
    if (moveSelected(d->availableTree, d->usedTree))
        updateButtons();
}

void deviceGraphSettingsDialog_t::excludeSelectedGraph()
{
    if (moveSelected(d->usedTree, d->availableTree))
        updateButtons();
}

bool deviceGraphSettingsDialog_t::canInclude() const
{
    const unsigned int used = static_cast<unsigned int>(d->usedTree->topLevelItemCount());
    return !d->availableTree->selectedItems().isEmpty() && (d->maximum == 0 || used < d->maximum);
}

void deviceGraphSettingsDialog_t::updateIncludeButton()
{
    d->includeButton->setEnabled(canInclude());
}

void deviceGraphSettingsDialog_t::updateExcludeButton()
{
    d->excludeButton->setEnabled(!d->usedTree->selectedItems().isEmpty());
}

void deviceGraphSettingsDialog_t::updateOkButton()
{
    const unsigned int used = static_cast<unsigned int>(d->usedTree->topLevelItemCount());
    QPushButton *ok = d->buttonBox->button(QDialogButtonBox::Ok);
    ok->setEnabled(used >= d->minimum && (d->maximum == 0 || used <= d->maximum));
}

void deviceGraphSettingsDialog_t::updateButtons()
{
    updateIncludeButton();
    updateExcludeButton();
    updateOkButton();
}

} // namespace quelt_common_qt_gui
