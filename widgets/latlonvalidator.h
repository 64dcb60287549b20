#pragma once

#include "widgets/latloneditor.h"

#include <QRegularExpressionValidator>

namespace zorvcommon_qt_gui
{

// Rates the text of a latitude or longitude editor in one format: the
// pattern of the format first, then the ranges of the fields and of the
// whole angle. Internal to the library.
class latLonValidator_t : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    latLonValidator_t(latLonEditor_t::latLonMode_t mode, latLonEditor_t::coordFormat_t format,
                      QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    latLonEditor_t::coordFormat_t format() const { return format_; }

    // The row of the format table for an axis.
    static QString pattern(latLonEditor_t::latLonMode_t mode, latLonEditor_t::coordFormat_t format);
    static QString inputMask(latLonEditor_t::latLonMode_t mode, latLonEditor_t::coordFormat_t format);
    static unsigned decimals(latLonEditor_t::coordFormat_t format);

private:
    latLonEditor_t::coordFormat_t format_;
    int degreeWidth_;
    double highest_; // degrees of an acceptable angle
    double ceiling_; // degrees at which typing is refused
};

class latValidator_t : public latLonValidator_t
{
    Q_OBJECT

public:
    explicit latValidator_t(latLonEditor_t::coordFormat_t format, QObject *parent = nullptr)
        : latLonValidator_t(latLonEditor_t::LATITUDE, format, parent)
    {
    }
};

class lonValidator_t : public latLonValidator_t
{
    Q_OBJECT

public:
    explicit lonValidator_t(latLonEditor_t::coordFormat_t format, QObject *parent = nullptr)
        : latLonValidator_t(latLonEditor_t::LONGITUDE, format, parent)
    {
    }
};

} // namespace zorvcommon_qt_gui
