#pragma once

#include <vector>

namespace zorvcommon_qt_gui
{

class palette_t;

// Turns a measured value into a pixel colour taken from a copy of a
// palette's colour table (QColor::rgb values). Callers check isInitialized()
// before asking for colours; with an empty table every value gives 0.
class colorer_t
{
public:
    virtual ~colorer_t();

    // Copies the palette's table in use for its default depth.
    void setPalette(const palette_t &palette);
    bool isInitialized() const;

    virtual unsigned int color(float value) const = 0;

protected:
    colorer_t();
    colorer_t(const colorer_t &) = default;
    colorer_t &operator=(const colorer_t &) = default;

    const std::vector<unsigned int> &colorTable() const;

private:
    // Whether the mapper's own parameters are usable.
    virtual bool _isInitialized() const = 0;

    std::vector<unsigned int> table_;
};

// Walks through the table again and again, one colour per interval of the
// value; negative values give the colours of their absolute values.
class cycleColorer_t : public colorer_t
{
public:
    cycleColorer_t();
    cycleColorer_t(const cycleColorer_t &other);
    ~cycleColorer_t() override;

    void setInterval(float interval);
    float interval() const;

    unsigned int color(float value) const override;

private:
    bool _isInitialized() const override;

    float interval_ = 0;
};

// Stretches the range minimum ... maximum linearly over the table: values
// below the minimum take the first colour, the maximum and above the last;
// a maximum below the minimum reverses the mapping.
class rangeColorer_t : public colorer_t
{
public:
    rangeColorer_t();
    rangeColorer_t(const rangeColorer_t &other);
    ~rangeColorer_t() override;

    // The scale is computed here from the table size at this moment, so the
    // palette is set first. An empty range keeps the previous scale.
    void setRangeValues(float minimum, float maximum);
    float minimum() const;
    float maximum() const;
    // Colour entries per value unit.
    float scale() const;

    unsigned int color(float value) const override;

private:
    bool _isInitialized() const override;

    float minimum_ = 0;
    float maximum_ = 0;
    float scale_ = 0;
};

} // namespace zorvcommon_qt_gui
