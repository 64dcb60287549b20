#include "processing/app/graphdisplaygui.h"

#include "devicelink/helpers/paths.h"
#include "processing/core/deviceoutput.h"
#include "processing/core/graphconfig.h"
#include "processing/gui/graphconfigdialog.h"
#include "processing/gui/graphconfigwidget.h"
#include "processing/gui/graphconfigwidgetfactory.h"
#include "processing/gui/graphcontext.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvel
{

struct graphDisplayGui_t::private_t {
    const graphContext_t *context;
    std::unique_ptr<graphConfig_t> config;
    graphConfigDialog_t *configDialog = nullptr;
    QPixmap pixmap;
    QLabel *imageLabel = nullptr;
    QScrollArea *scrollArea = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    private_t(const graphContext_t *ctx, graphConfig_t *cfg) : context(ctx), config(cfg) {}

    void buildForm(QWidget *form)
    {
        form->setObjectName(QStringLiteral("graphDisplayGui"));
        form->resize(1280, 800);
        form->setWindowTitle(QCoreApplication::translate("graphDisplayGui", "Form"));
        auto *layout = new QVBoxLayout(form);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        scrollArea = new QScrollArea(form);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setWidgetResizable(true);
        layout->addWidget(scrollArea);
        buttonBox = new QDialogButtonBox(form);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        layout->addWidget(buttonBox);

        // The image label takes the place of the form's placeholder.
        imageLabel = new QLabel;
        imageLabel->setObjectName(QStringLiteral("imageLabel"));
        // At the label's top left corner the image starts on a whole device
        // pixel at any screen scale, so its pixels reach the screen one for
        // one.
        imageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        scrollArea->setWidget(imageLabel);
    }
};

graphDisplayGui_t::graphDisplayGui_t(const graphContext_t *context, graphConfig_t *config, QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>(context, config))
{
    d->buildForm(this);
    QPushButton *regenerateButton =
        d->buttonBox->addButton(QStringLiteral("Regenerate Graph"), QDialogButtonBox::ActionRole);
    connect(regenerateButton, &QPushButton::clicked, this, &graphDisplayGui_t::configureGeneration);
}

graphDisplayGui_t::~graphDisplayGui_t() = default;

const graphConfig_t &graphDisplayGui_t::graphConfig() const
{
    return *d->config;
}

const QString &graphDisplayGui_t::title() const
{
    return d->config->title;
}

QPixmap graphDisplayGui_t::pixmap() const
{
    return d->pixmap;
}

QString graphDisplayGui_t::graphFile() const
{
    const QString input = d->context ? d->context->inputFile : QString();
    // One arg() call: a second one would also replace a "%2" that the
    // input path itself contains.
    return QStringLiteral("%1_%2.plot.png").arg(basePath(input), quelt_common_qt::sanitizeForPath(title()));
}

void graphDisplayGui_t::setPixmap(QPixmap pixmap, QPixmap shown)
{
    d->pixmap = pixmap;
    // The label lays an image out at its device-independent size.
    d->imageLabel->setPixmap(shown.isNull() ? pixmap : shown);
}

void graphDisplayGui_t::configureGeneration()
{
    if (!d->configDialog) {
        d->configDialog = new graphConfigDialog_t(this);
        connect(d->configDialog, &QDialog::accepted, this, &graphDisplayGui_t::updateConfig);
    }
    graphConfigWidget_t *editor = d->configDialog->graphConfigWidget();
    if (!editor || editor->graphType() != d->config->graphType()) {
        editor = graphConfigWidgetFactory_t::instance()->create(d->config->graphType());
        // A graph type without an editor has nothing to configure.
        if (!editor)
            return;
        d->configDialog->setGraphConfigWidget(editor);
        editor->setGraphContext(d->context);
    }
    editor->setGraphConfig(*d->config);
    d->configDialog->show();
}

void graphDisplayGui_t::updateConfig()
{
    // The dialog closes with OK only once the editor's entries are valid.
    graphConfigWidget_t *editor = d->configDialog->graphConfigWidget();
    if (!editor)
        return;
    d->config.reset(editor->graphConfig().clone());
    emit regenerate();
}

} // namespace corvel
