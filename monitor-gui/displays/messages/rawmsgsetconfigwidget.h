#pragma once

#include "devicelink/messages/rawmsg.h"

#include <QComboBox>
#include <QPointer>
#include <QTreeWidgetItem>
#include <QWidget>

#include <memory>

namespace quelt_common_qt_gui
{

// A list of raw message types, each with a Yes/No choice: which of the
// allowed types the device is asked to forward.
class rawMsgSetConfigWidget_t : public QWidget
{
    Q_OBJECT

public:
    // One row: its message type and the Yes/No combo box shown in column 0
    // once the row is in a tree.
    class item_t : public QTreeWidgetItem
    {
    public:
        explicit item_t(quelt_common_qt::rawMsgType_t type);
        ~item_t() override;

        quelt_common_qt::rawMsgType_t rawType() const { return m_type; }
        // Owned by the row until the tree takes it as the row's widget; the
        // tree may delete it before the row.
        QComboBox *comboBox() const { return m_comboBox; }

    private:
        quelt_common_qt::rawMsgType_t m_type;
        QPointer<QComboBox> m_comboBox;
    };

    explicit rawMsgSetConfigWidget_t(QWidget *parent = nullptr);
    ~rawMsgSetConfigWidget_t() override;

    // The list offers exactly the allowed types, in type order; the choice
    // of every type that stays allowed is kept.
    void setAllowedSet(const quelt_common_qt::rawMsgSet_t &allowed);
    const quelt_common_qt::rawMsgSet_t &allowedSet() const;

    // Rows of the types in the set show "Yes", the others "No".
    void setSelectedSet(const quelt_common_qt::rawMsgSet_t &selected);
    void getSelectedSet(quelt_common_qt::rawMsgSet_t &out) const;

private slots:
    void selectAll();
    void selectNone();

private:
    void selectEvery(int index);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
