#pragma once

#include <QDialog>

#include <memory>

namespace corvel
{

class graphConfigWidget_t;

// OK/Cancel dialog around one graph configuration editor. OK closes it only
// when the editor's entries are valid; otherwise their errors are shown over
// the dialog, which stays open with what was typed, so that the user can
// mend it. Whoever opened it takes the editor's configuration after OK.
class graphConfigDialog_t : public QDialog
{
public:
    explicit graphConfigDialog_t(QWidget *parent = nullptr);
    ~graphConfigDialog_t() override;

    // Deletes the editor held so far and places this one above the buttons;
    // the dialog owns it from now on.
    void setGraphConfigWidget(graphConfigWidget_t *widget);
    graphConfigWidget_t *graphConfigWidget() const;

    void accept() override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
