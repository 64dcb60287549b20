#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

namespace corvel
{

// One row per output type of the chosen device type, each with a No/Yes
// choice. Lists come back in ascending name order, not in display order.
class outputSelectWidget_t : public QWidget
{
public:
    class typeUi_t;

    explicit outputSelectWidget_t(QWidget *parent = nullptr);
    ~outputSelectWidget_t() override;

    // Replaces every row by one per name, in list order, each at "Yes".
    void setAllTypes(const QStringList &types);
    QStringList allTypes() const;
    QStringList enabledTypes() const;
    // "Yes" exactly for the rows whose name is in the list (case-sensitive);
    // names without a row are ignored.
    void setEnabledTypes(const QStringList &types);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
