#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvcommon_qt_gui
{

// The colours with which imaging displays turn values into pixels: an ordered
// colour table and a map of named ("keyed") colours for 8-bit and for 24-bit
// displays. Colours are QColor::rgb values (alpha in the high byte); colours
// read from files are opaque. Palettes are read from and written to XML files
// (".xml", ".wp"); number lists (".jsp") are read only.
class palette_t
{
public:
    // A fixed underlying type keeps values outside the named ones (which the
    // operations refuse) well defined.
    enum colorDepth_t : int { depth8Bit = 0, depth24Bit = 1 };
    enum standardPalette_t : int { bathy = 0, imagery, intensity, sidescan, subbottom, watercolumn };

    // The default depth follows the primary screen, so a QGuiApplication
    // must exist (without a screen the palette assumes 24 bits).
    palette_t();
    // For callers that know the display depth otherwise (or have no screen).
    explicit palette_t(colorDepth_t defaultDepth);
    ~palette_t();
    palette_t(const palette_t &) = delete;
    palette_t &operator=(const palette_t &) = delete;

    colorDepth_t defaultDepth() const;

    void clear();

    // The table in use for the default depth: its own, else the other
    // depth's; empty without any table.
    std::vector<unsigned int> colorTable() const;
    // That depth's own table only.
    std::vector<unsigned int> colorTable(const colorDepth_t &depth) const;
    // A depth's table is set once; only clear() removes it again.
    void setColorTable(const std::vector<unsigned int> &table, const colorDepth_t &depth);

    // Looks the key up by the default depth (24-bit displays fall back to
    // the 8-bit colours); leaves `color` alone when the key is unknown.
    bool keyedColor(const std::string &key, unsigned int &color) const;
    std::map<std::string, unsigned int> keyedColor(const colorDepth_t &depth) const;
    void setKeyedColor(const std::string &key, unsigned int color, const colorDepth_t &depth);

    // The format follows the path's suffix. A load always starts from an
    // empty palette, so a failed one leaves at most what was read before the
    // fault.
    bool load(const std::string &path);
    // One of the palettes shipped in resource/ZORVcommon-qt/palette.
    bool load(const standardPalette_t &palette);
    bool save(const std::string &path) const;

    // The file name of a shipped palette ("bathy.wp"), empty for other values.
    static std::string standardPaletteFileName(standardPalette_t palette);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
