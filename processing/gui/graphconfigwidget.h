#pragma once

#include "processing/core/graphconfig.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace corvel
{

class graphContext_t;

// An editor of one graph's configuration. It works on its own copy, loaded by
// setGraphConfig; validateGraphConfig reads the entries back into that copy
// and gathers every invalid entry into errorString. The run's context gives
// the default ends of a time axis.
class graphConfigWidget_t : public QWidget
{
public:
    explicit graphConfigWidget_t(QWidget *parent = nullptr);
    ~graphConfigWidget_t() override;

    // The type of configuration this editor edits; the base answers
    // graphTypeNone.
    virtual graphType_t graphType() const;
    // Loads a configuration; one of another type is ignored.
    virtual void setGraphConfig(const graphConfig_t &config) = 0;
    // Reads the entries into the editor's configuration (even invalid ones)
    // and checks them; false with errorString set when any is invalid.
    virtual bool validateGraphConfig() = 0;
    virtual const graphConfig_t &graphConfig() const = 0;

    // The run the graph is drawn from; not owned, may be null.
    void setGraphContext(const graphContext_t *context);
    const graphContext_t *graphContext() const;

    // One line per invalid entry of the last failed validation.
    const QString &errorString() const;

protected:
    void setErrorString(const QString &text);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
