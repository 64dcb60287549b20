/*
 * Edits an angle as masked text plus a hemisphere letter, using the printer to write and the
 * parser to read. The text and the letter are the only store of the angle; value() parses them
 * anew each time. Edits of either part run through handleValueChanged(), which reports validity
 * and value. A format change reads the angle, lets initialize() set up the new format, and prints
 * the angle again.
 */
#include "widgets/latloneditor.h"

#include "widgets/coordformatselector.h"
#include "widgets/entrytextfocus.h"
#include "widgets/latlonvalidator.h"

#include "base/common/latlonparser.h"
#include "base/common/latlonprinter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace zorvcommon_qt_gui
{

struct latLonEditor_t::private_t {
    // Chooses the axis' print and parse functions, validator and letters.
    latLonMode_t mode;
    zorvcommon::latLonParser_t parser;
    zorvcommon::latLonPrinter_t printer;
    QLineEdit *lineEdit = nullptr;
    QComboBox *hemisphere = nullptr;
    coordFormatSelector_t *selector = nullptr;
    // Owned here rather than by the line edit, so that it can be replaced.
    std::unique_ptr<latLonValidator_t> validator;
    // The editor starts with a text that parses.
    bool lastValidity = true;
    coordFormat_t format = DEGREES_MINUTES;

    explicit private_t(latLonMode_t axis) : mode(axis) {}
};

latLonEditor_t::latLonEditor_t(latLonMode_t mode, QWidget *parent) : QWidget(parent), d(new private_t(mode))
{
    auto *layout = new QHBoxLayout(this);
    d->lineEdit = new QLineEdit(this);
    d->hemisphere = new QComboBox(this);
    d->selector = new coordFormatSelector_t(this);

    d->lineEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    d->lineEdit->setAlignment(Qt::AlignRight);

    layout->addWidget(d->lineEdit);
    layout->addWidget(d->hemisphere);
    layout->addWidget(d->selector);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Even while hidden, the selector takes part: other selectors reach this editor through it.
    d->selector->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    d->selector->hide();

    // A form that gives the editor a place in its Tab order means the text:
    // the editor itself shows no focus and takes no typing. The text takes
    // clicks also when the form gives the editor Tab focus only.
    setFocusProxy(d->lineEdit);
    entryTextFocus_t::attach(d->lineEdit, entryTextFocus_t::cursorOnTab);

    d->hemisphere->setMinimumContentsLength(2);
    // The letters must equal those the printer appends, since setValue() looks them up and value()
    // passes them to the parser.
    if (mode == LATITUDE)
        d->hemisphere->addItems({QStringLiteral("N"), QStringLiteral("S")});
    else
        d->hemisphere->addItems({QStringLiteral("E"), QStringLiteral("W")});

    // The format is set up before the first value is printed, and both come before the
    // connections, so construction emits no signals.
    initialize();
    setValue(0.0);

    connect(d->lineEdit, &QLineEdit::textChanged, this, &latLonEditor_t::handleValueChanged);
    connect(d->hemisphere, &QComboBox::currentIndexChanged, this, &latLonEditor_t::handleValueChanged);
    connect(d->selector, &coordFormatSelector_t::selectionChanged, this,
            &latLonEditor_t::setCoordinateFormat);
}

latLonEditor_t::~latLonEditor_t()
{
    // The line edit must not keep a pointer to the validator freed below.
    d->lineEdit->setValidator(nullptr);
    d->validator.reset();
}

void latLonEditor_t::initialize()
{
    // The old validator goes first, so that it never rates text under the new mask.
    if (d->validator) {
        d->lineEdit->setValidator(nullptr);
        d->validator.reset();
    }

    // This can come back as a call of setCoordinateFormat(), which returns at once because
    // d->format already holds the new format.
    d->selector->changeSelection(d->format);

    // The cast relies on both enums using the same numbers.
    d->printer.coordFormat(static_cast<zorvcommon::latLonPrinter_t::coordFormat_t>(d->format));
    d->printer.hemisphereFormat(zorvcommon::latLonPrinter_t::HEMI_LETTER);
    d->printer.separatorFormat(zorvcommon::latLonPrinter_t::SEP_SYMBOL_BLANK);
    // As many decimals as the mask has places, so the printed text fits it.
    d->printer.precision(latLonValidator_t::decimals(d->format));

    if (d->mode == LATITUDE)
        d->validator.reset(new latValidator_t(d->format));
    else
        d->validator.reset(new lonValidator_t(d->format));
    d->lineEdit->setInputMask(latLonValidator_t::inputMask(d->mode, d->format));
    d->lineEdit->setValidator(d->validator.get());
}

void latLonEditor_t::setValue(double radians)
{
    const std::string printed =
        d->mode == LATITUDE ? d->printer.printLatitude(radians) : d->printer.printLongitude(radians);
    // An angle outside the axis' range prints as nothing: keep what is shown.
    if (printed.empty())
        return;
    const QString text = QString::fromLatin1(printed.data(), qsizetype(printed.size()));
    // The last printed character is the hemisphere letter and goes to the combo box; the rest goes
    // to the line edit.
    const int hemisphere = d->hemisphere->findText(text.right(1), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (hemisphere >= 0)
        d->hemisphere->setCurrentIndex(hemisphere);
    d->lineEdit->setText(text.left(text.size() - 1));
}

bool latLonEditor_t::value(double &radians) const
{
    // Joined in the order the printer writes, and in Latin-1, where the degree sign is a single
    // byte.
    const std::string text = (d->lineEdit->text() + d->hemisphere->currentText()).toLatin1().toStdString();
    const int used = d->mode == LATITUDE ? d->parser.parseLatitude(text, radians)
                                         : d->parser.parseLongitude(text, radians);
    return used != -1;
}

latLonEditor_t::coordFormat_t latLonEditor_t::selectedFormat() const
{
    return d->format;
}

void latLonEditor_t::handleValueChanged()
{
    double radians = 0.0;
    const bool valid = value(radians);
    // Validity is announced only when it flips, and before the value; valueChanged() follows each
    // change that parses.
    if (valid != d->lastValidity)
        emit valueValidityChanged(valid);
    d->lastValidity = valid;
    if (valid)
        emit valueChanged(radians);
}

void latLonEditor_t::handleFormatCBChanged(int index)
{
    setCoordinateFormat(static_cast<coordFormat_t>(index));
}

void latLonEditor_t::setCoordinateFormat(coordFormat_t format)
{
    if (format == d->format)
        return;
    double radians = 0.0;
    // The angle must be read before initialize() replaces the mask the text was written for. Since
    // it comes from the text, it carries only the decimals shown.
    if (!value(radians))
        return;
    // Assigned before initialize(), which reads it and whose selector signal must find it already
    // current.
    d->format = format;
    initialize();
    setValue(radians);
}

void latLonEditor_t::showFormatSelector(bool show)
{
    d->selector->setVisible(show);
}

void latLonEditor_t::connectFormatSelector(coordFormatSelector_t *selector, bool bidirectional)
{
    // The outside selector moves the editor's own one, whose signal then sets the format. Nothing
    // is aligned at the time of connecting; the formats meet at the next change. Unique
    // connections make repeated calls harmless.
    connect(selector, &coordFormatSelector_t::selectionChanged, d->selector,
            &coordFormatSelector_t::changeSelection, Qt::UniqueConnection);
    if (bidirectional)
        connect(d->selector, &coordFormatSelector_t::selectionChanged, selector,
                &coordFormatSelector_t::changeSelection, Qt::UniqueConnection);
    else
        disconnect(d->selector, nullptr, selector, nullptr);
}

latitudeEditor_t::latitudeEditor_t(QWidget *parent) : latLonEditor_t(LATITUDE, parent) {}

longitudeEditor_t::longitudeEditor_t(QWidget *parent) : latLonEditor_t(LONGITUDE, parent) {}

} // namespace zorvcommon_qt_gui
