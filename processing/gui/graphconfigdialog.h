#pragma once

#include <QDialog>

#include <memory>

namespace corvel
{

class graphConfigWidget_t;

// OK/Cancel dialog around one graph configuration editor. It checks nothing
// itself: whoever opened it validates the editor after OK.
class graphConfigDialog_t : public QDialog
{
public:
    explicit graphConfigDialog_t(QWidget *parent = nullptr);
    ~graphConfigDialog_t() override;

    // Deletes the editor held so far and places this one above the buttons;
    // the dialog owns it from now on.
    void setGraphConfigWidget(graphConfigWidget_t *widget);
    graphConfigWidget_t *graphConfigWidget() const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
