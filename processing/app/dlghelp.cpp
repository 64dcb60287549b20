/*
 * Loads local help pages into a text browser. A page name is joined to the help folder's path and
 * ends in one function, which loads the page only if its file exists and otherwise warns and keeps
 * the current page. Moving through the history and reloading go straight to the browser, without
 * that check.
 */
#include "processing/app/dlghelp.h"

#include "processing/app/context.h"
#include "ui_dlghelp.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QShortcut>
#include <QUrl>

namespace corvel
{

struct dlgHelp_t::private_t {
    Ui::dlgHelp ui;
    QString helpDir;
};

dlgHelp_t::dlgHelp_t(context_t *context, QWidget *parent)
    : dialog_t(context, parent), d(std::make_unique<private_t>())
{
    d->ui.setupUi(this);
    QTextBrowser *browser = d->ui.textBrowser;
    if (context)
        setWindowTitle(QStringLiteral("%1 Help").arg(context->appName()));

    connect(d->ui.contentsButton, &QPushButton::clicked, this, &dlgHelp_t::showContents);
    connect(d->ui.backButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(d->ui.forwardButton, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, d->ui.backButton, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, d->ui.forwardButton, &QWidget::setEnabled);
    auto *reload = new QShortcut(QKeySequence(Qt::Key_F5), this);
    reload->setContext(Qt::WindowShortcut);
    connect(reload, &QShortcut::activated, browser, &QTextBrowser::reload);

    // This path and showHelp() are both joined by plain concatenation, so resourceDir() must end
    // with a separator: "/opt/app/" and "Overview.htm" give "/opt/app/help/Overview.htm".
    if (context)
        d->helpDir = context->resourceDir() + QStringLiteral("help/");
}

dlgHelp_t::~dlgHelp_t() = default;

void dlgHelp_t::showHelp(QString page_)
{
    showUrl(QUrl::fromLocalFile(d->helpDir + page_));
}

void dlgHelp_t::showContents()
{
    showHelp(QStringLiteral("Overview.htm"));
}

void dlgHelp_t::showUrl(const QUrl &url)
{
    const QString path = url.toLocalFile();
    // A folder is not a file, so an empty page name warns too, as does a URL that is not local,
    // whose path is empty.
    if (QFileInfo(path).isFile()) {
        d->ui.textBrowser->setSource(url);
        show();
        return;
    }
    QMessageBox::warning(
        this, QStringLiteral("Invalid Page"),
        QStringLiteral("There was an error loading the help page\n%1\nPlease try another page.").arg(path),
        QMessageBox::Ok);
}

void dlgHelp_t::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::XButton1)
        d->ui.textBrowser->backward();
    else if (event->button() == Qt::XButton2)
        d->ui.textBrowser->forward();
}

} // namespace corvel
