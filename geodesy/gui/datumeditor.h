#pragma once

#include "geodesy/core/datum.h"

#include <QWidget>

#include <memory>

namespace zorvgeodesy
{
class datumConfig_t;
}

namespace zorvgeodesy
{
namespace gui
{

// Lets a user define a custom datum: its name, its ellipsoid and its type,
// with the parameter editor that the geodesy UI plug-in supplies for that type
// hosted beside them. The types offered are those the plug-in catalogue lists.
//
// The hosted editor is reached only through its virtual operations and its
// signal, so this library needs nothing of the library that defines it.
class datumEditor_t : public QWidget
{
    Q_OBJECT

public:
    explicit datumEditor_t(QWidget *parent = nullptr);
    ~datumEditor_t() override;

    // Shows the name, the ellipsoid and the type of `config` and hands it to
    // the editor of that type. A type that is not offered leaves no type
    // selected and no editor hosted; an unknown ellipsoid leaves none selected.
    void setConfig(const zorvgeodesy::datumConfig_t &config);
    // An editor is hosted and complete, an ellipsoid is chosen and the name is
    // not blank.
    bool isValid() const;
    // The datum of the shown values (the name exactly as typed), or an invalid
    // datum while isValid() is false.
    zorvgeodesy::datum_t datum() const;

signals:
    void datumChanged();

private slots:
    void updateDatumUI(int index);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace gui
} // namespace zorvgeodesy
