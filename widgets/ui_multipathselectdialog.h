/*
 * Builds the widget tree of a dialog in which paths are picked from one list into another. setupUi
 * creates the widgets top to bottom in one vertical layout, has retranslateUi fill in the texts,
 * and connects signals last. The class holds no selection logic and sets no model on either list;
 * that is left to the code that uses the form. The pointers are valid only after setupUi has run
 * and as long as the dialog lives.
 */
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

// The form of the multiple path selection dialog, written as the form
// compiler would write it.
class Ui_multiPathSelectDialog
{
public:
    // Null until setupUi runs. The dialog owns the widgets and layouts through Qt's parent-child
    // tree, so they must not be deleted through this class.
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *directoryLayout = nullptr;
    QLabel *label = nullptr;
    QComboBox *directoryComboBox = nullptr;
    QPushButton *browseButton = nullptr;
    QLabel *candidateLabel = nullptr;
    QListView *candidatesListView = nullptr;
    QHBoxLayout *buttonLayout = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *addAllButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *deleteAllButton = nullptr;
    QLabel *selectedLabel = nullptr;
    QListView *selectedListView = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog)
    {
        // A name the caller has already set is kept.
        if (dialog->objectName().isEmpty())
            dialog->setObjectName("multiPathSelectDialog");
        // Must come before setModal(true), which would otherwise make the dialog application
        // modal; a window modality already set is kept.
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setModal(true);
        dialog->resize(397, 486);
        verticalLayout = new QVBoxLayout(dialog);

        // Created without a parent; addLayout below hands it to verticalLayout.
        directoryLayout = new QHBoxLayout();
        label = new QLabel(dialog);
        label->setObjectName("label");
        directoryLayout->addWidget(label);
        directoryComboBox = new QComboBox(dialog);
        directoryComboBox->setObjectName("directoryComboBox");
        // Stretch 1 gives the combo box the spare width, while the label and button keep their
        // preferred widths.
        directoryLayout->addWidget(directoryComboBox, 1);
        browseButton = new QPushButton(dialog);
        browseButton->setObjectName("browseButton");
        directoryLayout->addWidget(browseButton);
        verticalLayout->addLayout(directoryLayout);

        candidateLabel = new QLabel(dialog);
        candidateLabel->setObjectName("candidateLabel");
        candidateLabel->setAlignment(Qt::AlignCenter);
        verticalLayout->addWidget(candidateLabel);
        candidatesListView = newListView(dialog, "candidatesListView");
        verticalLayout->addWidget(candidatesListView);

        buttonLayout = new QHBoxLayout();
        addButton = newButton(dialog, "addButton");
        addAllButton = newButton(dialog, "addAllButton");
        deleteButton = newButton(dialog, "deleteButton");
        deleteAllButton = newButton(dialog, "deleteAllButton");
        // The order here is the order of the buttons from left to right.
        for (QPushButton *button : {addButton, addAllButton, deleteButton, deleteAllButton})
            buttonLayout->addWidget(button);
        verticalLayout->addLayout(buttonLayout);

        selectedLabel = new QLabel(dialog);
        selectedLabel->setObjectName("selectedLabel");
        selectedLabel->setAlignment(Qt::AlignCenter);
        verticalLayout->addWidget(selectedLabel);
        selectedListView = newListView(dialog, "selectedListView");
        verticalLayout->addWidget(selectedListView);

        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName("buttonBox");
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
        buttonBox->setCenterButtons(false);
        verticalLayout->addWidget(buttonBox);

        // Needs the widgets it labels to exist, as it uses their pointers unchecked.
        retranslateUi(dialog);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        // Connects slots of the dialog named on_<object name>_<signal>, such as
        // on_addButton_clicked(). It finds children by object name, so renaming one above breaks
        // such a connection without a compile error.
        QMetaObject::connectSlotsByName(dialog);
    }

    // Can be called again after a language change, but then also resets the title and both list
    // captions to "N/A", so texts set by the caller must be set again.
    void retranslateUi(QDialog *dialog)
    {
        dialog->setWindowTitle(tr("N/A"));
        label->setText(tr("Directory"));
        browseButton->setText(tr("Browse..."));
        candidateLabel->setText(tr("N/A"));
        addButton->setText(tr("Add"));
        addAllButton->setText(tr("Add All"));
        deleteButton->setText(tr("Delete"));
        deleteAllButton->setText(tr("Delete All"));
        selectedLabel->setText(tr("N/A"));
    }

private:
    // The context is part of the lookup key; without a matching translation the source text is
    // returned.
    static QString tr(const char *text) { return QCoreApplication::translate("multiPathSelectDialog", text); }

    static QListView *newListView(QDialog *dialog, const char *name)
    {
        auto *view = new QListView(dialog);
        view->setObjectName(name);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Lets the user pick several entries at once with Ctrl or Shift.
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return view;
    }

    static QPushButton *newButton(QDialog *dialog, const char *name)
    {
        auto *button = new QPushButton(dialog);
        button->setObjectName(name);
        return button;
    }
};
