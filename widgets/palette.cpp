#include "widgets/palette.h"

#include "base/qt/folders.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdint>
#include <optional>

namespace zorvcommon_qt_gui
{

namespace
{

const char *const StandardPaletteHint = "resource/ZORVcommon-qt";

const std::vector<unsigned int> *tableOrNull(const std::optional<std::vector<unsigned int>> &table)
{
    return table ? &*table : nullptr;
}

palette_t::colorDepth_t screenDepth()
{
    // Without a screen (or a GUI application) assume a true-colour display.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen)
        return palette_t::depth24Bit;
    return screen->depth() >= 24 ? palette_t::depth24Bit : palette_t::depth8Bit;
}

// From the last "." to the end, lower-cased byte by byte so that the locale
// plays no part; empty without a ".".
std::string suffixOf(const std::string &path)
{
    const std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    std::string suffix = path.substr(dot);
    for (char &c : suffix)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return suffix;
}

bool isXmlSuffix(const std::string &suffix)
{
    return suffix == ".xml" || suffix == ".wp";
}

unsigned int opaque(unsigned int red, unsigned int green, unsigned int blue)
{
    return 0xFF000000u | (red & 0xFFu) << 16 | (green & 0xFFu) << 8 | (blue & 0xFFu);
}

// A colour attribute: its low 8 bits; missing or not a number counts as 0.
unsigned int colorComponent(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const qlonglong value = element.attribute(name).toLongLong(&ok);
    return ok ? unsigned(quint64(value) & 0xFFu) : 0u;
}

unsigned int elementColor(const QDomElement &element)
{
    return opaque(colorComponent(element, QStringLiteral("r")), colorComponent(element, QStringLiteral("g")),
                  colorComponent(element, QStringLiteral("b")));
}

palette_t::colorDepth_t elementDepth(const QDomElement &element)
{
    bool ok = false;
    const int depth = element.attribute(QStringLiteral("depth")).toInt(&ok);
    return ok && depth == 24 ? palette_t::depth24Bit : palette_t::depth8Bit;
}

void writeDepth(QXmlStreamWriter &xml, int depth)
{
    xml.writeAttribute(QStringLiteral("depth"),
                       depth == palette_t::depth24Bit ? QStringLiteral("24") : QStringLiteral("8"));
}

void writeColor(QXmlStreamWriter &xml, unsigned int color)
{
    xml.writeAttribute(QStringLiteral("r"), QString::number((color >> 16) & 0xFFu));
    xml.writeAttribute(QStringLiteral("g"), QString::number((color >> 8) & 0xFFu));
    xml.writeAttribute(QStringLiteral("b"), QString::number(color & 0xFFu));
}

// A palette nests three levels deep. The DOM parser takes time that grows
// much faster than the depth and recurses by it, so a hostile file of deeply
// nested elements would hang or crash it: such files are refused after a
// linear scan. Malformed documents are left to the DOM parser's report.
bool isNestedTooDeeply(const QByteArray &bytes, int &line, int &column)
{
    const int MaxDepth = 32;
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > MaxDepth) {
            line = int(reader.lineNumber());
            column = int(reader.columnNumber());
            return true;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

// Reads the unsigned decimal numbers of a ".jsp" file the way the C
// library's "%u" would (white space between them, an optional sign, a value
// too large for the type counts as the largest), but without undefined
// behaviour on overflow and without looking at the locale. Stops at the
// first token that is not a number.
class numberReader_t
{
public:
    explicit numberReader_t(const QByteArray &bytes) : bytes_(bytes) {}

    bool next(unsigned int &value)
    {
        while (pos_ < bytes_.size() && isSpace(bytes_[pos_]))
            ++pos_;
        qsizetype at = pos_;
        bool negative = false;
        if (at < bytes_.size() && (bytes_[at] == '+' || bytes_[at] == '-')) {
            negative = bytes_[at] == '-';
            ++at;
        }
        if (at >= bytes_.size() || !isDigit(bytes_[at]))
            return false;
        std::uint64_t number = 0;
        bool saturated = false;
        for (; at < bytes_.size() && isDigit(bytes_[at]); ++at) {
            const unsigned digit = unsigned(bytes_[at] - '0');
            if (number > (UINT64_MAX - digit) / 10)
                saturated = true;
            else
                number = number * 10 + digit;
        }
        pos_ = at;
        if (saturated)
            number = UINT64_MAX;
        else if (negative)
            number = 0 - number;
        value = unsigned(number & 0xFFFFFFFFu);
        return true;
    }

private:
    static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    const QByteArray &bytes_;
    qsizetype pos_ = 0;
};

} // namespace

struct palette_t::private_t {
    colorDepth_t defaultDepth = depth24Bit;
    // A depth without a table is distinct from one with an empty table.
    std::optional<std::vector<unsigned int>> tables[2];
    const std::vector<unsigned int> *tableInUse[2] = {nullptr, nullptr};
    std::map<std::string, unsigned int> keyed[2];

    void updateTablesInUse()
    {
        for (int depth = 0; depth < 2; ++depth) {
            tableInUse[depth] = tableOrNull(tables[depth]);
            if (!tableInUse[depth])
                tableInUse[depth] = tableOrNull(tables[1 - depth]);
        }
    }

    bool loadXml(palette_t &palette, const std::string &path);
    bool loadNumberList(palette_t &palette, const std::string &path);
};

palette_t::palette_t() : palette_t(screenDepth()) {}

palette_t::palette_t(colorDepth_t defaultDepth) : d(std::make_unique<private_t>())
{
    d->defaultDepth = defaultDepth == depth8Bit ? depth8Bit : depth24Bit;
}

palette_t::~palette_t() = default;

palette_t::colorDepth_t palette_t::defaultDepth() const
{
    return d->defaultDepth;
}

void palette_t::clear()
{
    for (int depth = 0; depth < 2; ++depth) {
        d->tables[depth].reset();
        d->keyed[depth].clear();
    }
    d->updateTablesInUse();
}

std::vector<unsigned int> palette_t::colorTable() const
{
    const std::vector<unsigned int> *table = d->tableInUse[d->defaultDepth];
    return table ? *table : std::vector<unsigned int>();
}

std::vector<unsigned int> palette_t::colorTable(const colorDepth_t &depth) const
{
    if (depth != depth8Bit && depth != depth24Bit)
        return std::vector<unsigned int>();
    return d->tables[depth] ? *d->tables[depth] : std::vector<unsigned int>();
}

void palette_t::setColorTable(const std::vector<unsigned int> &table, const colorDepth_t &depth)
{
    if (depth != depth8Bit && depth != depth24Bit)
        return;
    if (!d->tables[depth])
        d->tables[depth] = table;
    d->updateTablesInUse();
}

bool palette_t::keyedColor(const std::string &key, unsigned int &color) const
{
    for (int depth = d->defaultDepth; depth >= depth8Bit; --depth) {
        const auto found = d->keyed[depth].find(key);
        if (found != d->keyed[depth].end()) {
            color = found->second;
            return true;
        }
    }
    return false;
}

std::map<std::string, unsigned int> palette_t::keyedColor(const colorDepth_t &depth) const
{
    if (depth != depth8Bit && depth != depth24Bit)
        return std::map<std::string, unsigned int>();
    return d->keyed[depth];
}

void palette_t::setKeyedColor(const std::string &key, unsigned int color, const colorDepth_t &depth)
{
    if (depth != depth8Bit && depth != depth24Bit)
        return;
    d->keyed[depth][key] = color;
}

bool palette_t::load(const std::string &path)
{
    clear();
    const std::string suffix = suffixOf(path);
    if (isXmlSuffix(suffix))
        return d->loadXml(*this, path);
    if (suffix == ".jsp")
        return d->loadNumberList(*this, path);
    return false;
}

bool palette_t::load(const standardPalette_t &palette)
{
    const std::string name = standardPaletteFileName(palette);
    if (name.empty()) {
        clear();
        return false;
    }
    return load(zorvcommon_qt::resourceDir(StandardPaletteHint) + "/palette/" + name);
}

std::string palette_t::standardPaletteFileName(standardPalette_t palette)
{
    switch (palette) {
    case bathy:
        return "bathy.wp";
    case imagery:
        return "imagery.wp";
    case intensity:
        return "intensity.wp";
    case sidescan:
        return "sidescan.wp";
    case subbottom:
        return "subbottom.wp";
    case watercolumn:
        return "watercolumn.wp";
    }
    return std::string();
}

bool palette_t::private_t::loadXml(palette_t &palette, const std::string &path)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return false;

    const QByteArray bytes = file.readAll();
    QString error;
    int line = 0;
    int column = 0;
    if (isNestedTooDeeply(bytes, line, column)) {
        qDebug("palette_t::load:  %s on line %d, column %d", "elements nested too deeply", line, column);
        return false;
    }
    QDomDocument document;
    if (!document.setContent(bytes, &error, &line, &column)) {
        qDebug("palette_t::load:  %s on line %d, column %d", qPrintable(error), line, column);
        return false;
    }

    const QDomElement root = document.documentElement();
    const QString colorTableTag = QStringLiteral("colorTable");
    const QString keyedTableTag = QStringLiteral("keyedColorTable");
    const QDomElement firstTable = root.firstChildElement(colorTableTag);
    const QDomElement firstKeyedTable = root.firstChildElement(keyedTableTag);
    if (root.tagName() != QLatin1String("palette") || firstTable.isNull() || firstKeyedTable.isNull())
        return false;

    for (QDomElement table = firstTable; !table.isNull(); table = table.nextSiblingElement(colorTableTag)) {
        const colorDepth_t depth = elementDepth(table);
        std::vector<unsigned int> colors;
        for (QDomElement entry = table.firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement()) {
            if (entry.tagName() != QLatin1String("color"))
                return false;
            colors.push_back(elementColor(entry));
        }
        palette.setColorTable(colors, depth);
    }

    for (QDomElement table = firstKeyedTable; !table.isNull();
         table = table.nextSiblingElement(keyedTableTag)) {
        const colorDepth_t depth = elementDepth(table);
        for (QDomElement entry = table.firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement()) {
            if (entry.tagName() != QLatin1String("keyedColor"))
                return false;
            const std::string key = entry.attribute(QStringLiteral("key")).toStdString();
            if (key.empty())
                return false;
            palette.setKeyedColor(key, elementColor(entry), depth);
        }
    }
    return true;
}

bool palette_t::private_t::loadNumberList(palette_t &palette, const std::string &path)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();

    // Groups of four: an entry number (ignored), red, green and blue; an
    // incomplete group at the end is dropped.
    numberReader_t reader(bytes);
    std::vector<unsigned int> colors;
    unsigned int number = 0;
    unsigned int red = 0;
    unsigned int green = 0;
    unsigned int blue = 0;
    while (reader.next(number) && reader.next(red) && reader.next(green) && reader.next(blue))
        colors.push_back(opaque(red, green, blue));
    palette.setColorTable(colors, depth24Bit);
    return true;
}

bool palette_t::save(const std::string &path) const
{
    if (!isXmlSuffix(suffixOf(path)))
        return false;

    // Written with a stream writer rather than a DOM document: its
    // attributes come out in a fixed order, so saving the same palette twice
    // gives the same bytes.
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartElement(QStringLiteral("palette"));

    // The reader refuses a file without a colour table element or without a
    // keyed colour element, so a palette lacking either gets an empty one:
    // every saved palette must load again with the same colours.
    bool tableWritten = false;
    for (int depth = depth8Bit; depth <= depth24Bit; ++depth) {
        if (!d->tables[depth])
            continue;
        xml.writeStartElement(QStringLiteral("colorTable"));
        writeDepth(xml, depth);
        for (unsigned int color : *d->tables[depth]) {
            xml.writeEmptyElement(QStringLiteral("color"));
            writeColor(xml, color);
        }
        xml.writeEndElement();
        tableWritten = true;
    }
    if (!tableWritten) {
        xml.writeStartElement(QStringLiteral("colorTable"));
        writeDepth(xml, depth24Bit);
        xml.writeEndElement();
    }

    bool keyedWritten = false;
    for (int depth = depth8Bit; depth <= depth24Bit; ++depth) {
        // An empty key would make the whole file unreadable; it can never
        // come from a file either.
        const auto &keyed = d->keyed[depth];
        if (keyed.empty() || (keyed.size() == 1 && keyed.begin()->first.empty()))
            continue;
        xml.writeStartElement(QStringLiteral("keyedColorTable"));
        writeDepth(xml, depth);
        for (const auto &[key, color] : keyed) {
            if (key.empty())
                continue;
            xml.writeEmptyElement(QStringLiteral("keyedColor"));
            xml.writeAttribute(QStringLiteral("key"), QString::fromStdString(key));
            writeColor(xml, color);
        }
        xml.writeEndElement();
        keyedWritten = true;
    }
    if (!keyedWritten) {
        xml.writeStartElement(QStringLiteral("keyedColorTable"));
        writeDepth(xml, depth24Bit);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    // Auto-formatting starts the document with a line break of its own.
    if (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    bytes.append('\n');

    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFile::NoError;
}

} // namespace zorvcommon_qt_gui
