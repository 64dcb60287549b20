/*
 * Stacks several settings forms as pages and lets a combo box choose the visible one. The combo
 * index is used directly as the page index, so addConfigWidget has to add one page and one entry
 * together. Loading and reading ignore the choice and visit the pages through forEachForm, so
 * edits on hidden pages are collected too.
 */
#include "monitor-gui/quality/multiqualityconfigwidget.h"

#include "monitor-gui/quality/thresholdrow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

struct multiQualityConfigWidget_t::private_t {
    QComboBox *categoryCombo = nullptr;
    QStackedWidget *stackedWidget = nullptr;

    // Calls visit for each page in ascending index order; the order matters when reading, since a
    // later form writes over what an earlier one stored in the same field.
    template <typename Visit> void forEachForm(Visit visit) const
    {
        for (int i = 0; i < stackedWidget->count(); ++i) {
            // The stack hands pages back as plain QWidget pointers, so the form type has to be
            // recovered; a page of another type would be skipped.
            if (auto *form = dynamic_cast<qualityConfigWidget_t *>(stackedWidget->widget(i)))
                visit(form);
        }
    }
};

multiQualityConfigWidget_t::multiQualityConfigWidget_t(QWidget *parent)
    : qualityConfigWidget_t(parent), d(std::make_unique<private_t>())
{
    setObjectName(QStringLiteral("multiQualityConfigWidget"));
    resize(333, 163);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 0);
    setBaseSize(500, 406);
    setWindowTitle(QCoreApplication::translate("multiQualityConfigWidget", "Quality Display Configuration"));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);

    auto *categoryArea = new QWidget(this);
    categoryArea->setObjectName(QStringLiteral("categoryArea"));
    auto *row = new QHBoxLayout(categoryArea);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto *label =
        new QLabel(QCoreApplication::translate("multiQualityConfigWidget", "Category:"), categoryArea);
    label->setObjectName(QStringLiteral("label_11"));
    d->categoryCombo = new QComboBox(categoryArea);
    d->categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    // Together with the equal spacer at the end of the row, this keeps the label and combo box
    // centred.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(label);
    row->addWidget(d->categoryCombo);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addWidget(categoryArea);

    outer->addWidget(makeSeparatorLine(this));

    d->stackedWidget = new QStackedWidget(this);
    d->stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(d->stackedWidget);

    connect(d->categoryCombo, &QComboBox::currentIndexChanged, d->stackedWidget,
            &QStackedWidget::setCurrentIndex);
}

multiQualityConfigWidget_t::~multiQualityConfigWidget_t() = default;

void multiQualityConfigWidget_t::addConfigWidget(qualityConfigWidget_t *widget, const QString &category)
{
    // Adding a page twice would give the combo box an extra entry, and the entries after it would
    // no longer match their pages.
    if (!widget || d->stackedWidget->indexOf(widget) >= 0)
        return;
    // The page goes in before its entry: the first entry added to an empty combo box becomes
    // current and emits currentIndexChanged(0), and page 0 must exist by then.
    d->stackedWidget->addWidget(widget);
    d->categoryCombo->addItem(category);
}

void multiQualityConfigWidget_t::setQualitySettings(const quelt_common_qt::qualitySettings_t *settings)
{
    // With null settings no form is called, so the controls keep their values.
    if (!settings)
        return;
    d->forEachForm([settings](qualityConfigWidget_t *form) { form->setQualitySettings(settings); });
}

void multiQualityConfigWidget_t::getQualitySettings(quelt_common_qt::qualitySettings_t *settings) const
{
    if (!settings)
        return;
    d->forEachForm([settings](qualityConfigWidget_t *form) { form->getQualitySettings(settings); });
}

} // namespace quelt_common_qt_gui
