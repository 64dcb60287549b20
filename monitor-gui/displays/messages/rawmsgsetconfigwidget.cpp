/*
 * Shows one row per allowed raw message type with a Yes/No combo box, and translates between those
 * boxes and a rawMsgSet_t. The combo boxes are the sole store of the choice: setSelectedSet writes
 * them, getSelectedSet reads them, and the two buttons set them all alike. setAllowedSet rebuilds
 * the rows and carries the choice across by reading it before and writing it back after.
 */
#include "monitor-gui/displays/messages/rawmsgsetconfigwidget.h"

#include "devicelink/helpers/constants.h"
#include "monitor-gui/frame/scrollbartreewidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>

namespace quelt_common_qt_gui
{

namespace
{

const char *const Context = "rawMsgSetConfigWidget";

// Looks texts up under the fixed context above, where tr() would use the class name; translation
// files have to use the same context.
QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// Combo box indexes: the index is the choice.
const int NoIndex = 0;
// Has to match the order in which the item_t constructor fills the combo box: "No" first, then
// "Yes".
const int YesIndex = 1;

enum column_t { VisibleColumn = 0, TypeColumn = 1 };

} // namespace

// The combo box starts without a parent, so the row owns it until setItemWidget hands it to the
// tree.
rawMsgSetConfigWidget_t::item_t::item_t(quelt_common_qt::rawMsgType_t type)
    : QTreeWidgetItem(), m_type(type), m_comboBox(new QComboBox)
{
    m_comboBox->addItem(quelt_common_qt::NoString);
    m_comboBox->addItem(quelt_common_qt::YesString);
    m_comboBox->setCurrentIndex(NoIndex);
    setText(TypeColumn, quelt_common_qt::toString(type));
}

// A parent means that the tree has taken the box and will delete it; deleting it here as well
// would free it twice. If the tree has already done so, the QPointer reads as null.
rawMsgSetConfigWidget_t::item_t::~item_t()
{
    if (m_comboBox && !m_comboBox->parent())
        delete m_comboBox;
}

struct rawMsgSetConfigWidget_t::private_t {
    scrollBarTreeWidget_t *tree = nullptr;
    QPushButton *selectAllButton = nullptr;
    QPushButton *selectNoneButton = nullptr;
    quelt_common_qt::rawMsgSet_t allowed;
};

rawMsgSetConfigWidget_t::rawMsgSetConfigWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Form"));
    resize(441, 349);
    setWindowTitle(translated("Form"));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    d->tree = new scrollBarTreeWidget_t(this);
    d->tree->setObjectName(QStringLiteral("rawMsgTree"));
    d->tree->setAlternatingRowColors(true);
    d->tree->setRootIsDecorated(false);
    d->tree->setUniformRowHeights(false);
    d->tree->setStyleSheet(QStringLiteral("QTreeView::item { margin: 2px; }"));
    d->tree->setColumnCount(2);
    d->tree->setHeaderLabels({translated("Visible"), translated("Message Type")});
    grid->addWidget(d->tree, 0, 0, 1, 2);

    d->selectAllButton = new QPushButton(translated("Select All"), this);
    d->selectAllButton->setObjectName(QStringLiteral("selectAllButton"));
    grid->addWidget(d->selectAllButton, 1, 0);
    d->selectNoneButton = new QPushButton(translated("Select None"), this);
    d->selectNoneButton->setObjectName(QStringLiteral("selectNoneButton"));
    grid->addWidget(d->selectNoneButton, 1, 1);

    connect(d->selectAllButton, &QPushButton::clicked, this, &rawMsgSetConfigWidget_t::selectAll);
    connect(d->selectNoneButton, &QPushButton::clicked, this, &rawMsgSetConfigWidget_t::selectNone);

    // Builds the first rows, so the form is usable before its owner calls setAllowedSet.
    setAllowedSet(quelt_common_qt::rawMsgSet_t(true));
}

rawMsgSetConfigWidget_t::~rawMsgSetConfigWidget_t() = default;

void rawMsgSetConfigWidget_t::setAllowedSet(const quelt_common_qt::rawMsgSet_t &allowed)
{
    // The choice has to be read before the clear, which destroys the rows holding it. If A and B
    // were "Yes" and the new set allows B and C, B stays "Yes" and C starts as "No"; A's choice is
    // gone, even if A is allowed again later.
    quelt_common_qt::rawMsgSet_t selected;
    getSelectedSet(selected);

    d->tree->clear();
    d->allowed = allowed;
    for (int i = 0; i < quelt_common_qt::RawMsgTypeCount; ++i) {
        const auto type = quelt_common_qt::rawMsgType_t(i);
        if (!allowed.contains(type))
            continue;
        auto *item = new item_t(type);
        d->tree->addTopLevelItem(item);
        // Needs the item to be in the tree already, since the tree places the widget by the item's
        // index. It also makes the tree the box's parent.
        d->tree->setItemWidget(item, VisibleColumn, item->comboBox());
    }
    setSelectedSet(selected);
}

const quelt_common_qt::rawMsgSet_t &rawMsgSetConfigWidget_t::allowedSet() const
{
    return d->allowed;
}

// Selected types without a row are passed over, so call setAllowedSet first when both sets change.
void rawMsgSetConfigWidget_t::setSelectedSet(const quelt_common_qt::rawMsgSet_t &selected)
{
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        auto *item = static_cast<item_t *>(d->tree->topLevelItem(i));
        if (QComboBox *combo = item->comboBox())
            combo->setCurrentIndex(selected.contains(item->rawType()) ? YesIndex : NoIndex);
    }
}

void rawMsgSetConfigWidget_t::getSelectedSet(quelt_common_qt::rawMsgSet_t &out) const
{
    // The loop just inserts, so whatever the caller's set held before has to go first. The result
    // holds no type outside the allowed set.
    out.removeAll();
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        const auto *item = static_cast<const item_t *>(d->tree->topLevelItem(i));
        // A combo box without a current entry has the index -1 and counts as "No".
        if (item->comboBox() && item->comboBox()->currentIndex() > NoIndex)
            out.insert(item->rawType());
    }
}

void rawMsgSetConfigWidget_t::selectAll()
{
    selectEvery(YesIndex);
}

void rawMsgSetConfigWidget_t::selectNone()
{
    selectEvery(NoIndex);
}

// The cast relies on setAllowedSet, which fills the tree with item_t rows and nothing else.
void rawMsgSetConfigWidget_t::selectEvery(int index)
{
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i)
        if (QComboBox *combo = static_cast<item_t *>(d->tree->topLevelItem(i))->comboBox())
            combo->setCurrentIndex(index);
}

} // namespace quelt_common_qt_gui
