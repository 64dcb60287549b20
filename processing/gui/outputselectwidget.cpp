/*
 * Shows a No/Yes choice for each output type and reports the types set to Yes. setAllTypes()
 * builds the rows, and the other methods work on the map from type name to row. The rows stand in
 * the order they were added, but the returned lists follow the map's sorted keys.
 */
#include "processing/gui/outputselectwidget.h"

#include "devicelink/helpers/constants.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QVBoxLayout>

namespace corvel
{

// One output type: its name, then No (index 0) or Yes (index 1).
class outputSelectWidget_t::typeUi_t : public QWidget
{
public:
    typeUi_t(const QString &type, QWidget *parent) : QWidget(parent), m_choice(new QComboBox(this))
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(type, this), 1);
        m_choice->addItem(quelt_common_qt::NoString);
        m_choice->addItem(quelt_common_qt::YesString);
        // A new row starts at Yes, so an output is enabled until someone turns it off.
        m_choice->setCurrentIndex(1);
        layout->addWidget(m_choice);
    }

    bool isChosen() const { return m_choice->currentIndex() > 0; }
    void setChosen(bool chosen) { m_choice->setCurrentIndex(chosen ? 1 : 0); }

private:
    QComboBox *m_choice;
};

struct outputSelectWidget_t::private_t {
    QVBoxLayout *layout = nullptr;
    QMap<QString, typeUi_t *> rows;
};

outputSelectWidget_t::outputSelectWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    d->layout = new QVBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
}

outputSelectWidget_t::~outputSelectWidget_t() = default;

void outputSelectWidget_t::setAllTypes(const QStringList &types)
{
    // Deleting the rows also removes them from the layout, but the map still holds their pointers
    // until it is cleared. Earlier choices are lost, even for a type that is listed again.
    qDeleteAll(d->rows);
    d->rows.clear();
    for (const QString &type : types) {
        auto *row = new typeUi_t(type, this);
        d->layout->addWidget(row);
        // A name listed twice keeps one row.
        delete d->rows.value(type);
        // The older row had to be deleted before this insert overwrites its pointer; for a new
        // name value() gives null and the delete does nothing. For "A", "B", "A" the last row of A
        // stays, shown below B.
        d->rows.insert(type, row);
    }
}

QStringList outputSelectWidget_t::allTypes() const
{
    return d->rows.keys();
}

QStringList outputSelectWidget_t::enabledTypes() const
{
    QStringList types;
    for (auto it = d->rows.cbegin(); it != d->rows.cend(); ++it)
        if (it.value()->isChosen())
            types.append(it.key());
    return types;
}

void outputSelectWidget_t::setEnabledTypes(const QStringList &types)
{
    // Types missing from the list are switched to No, and listed names without a row are ignored.
    for (auto it = d->rows.begin(); it != d->rows.end(); ++it)
        it.value()->setChosen(types.contains(it.key(), Qt::CaseSensitive));
}

} // namespace corvel
