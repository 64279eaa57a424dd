#pragma once

#include "gui/app/TfrmSdDialogfeld.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class TRegistryEintraege;

// Where the meta tag generator imports from: the current details, a details file, a
// local HTML document or a web page. The choice made last is offered again.
class TfrmMetaTagsImportieren final : public TfrmSdDialogfeld
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 29;

    explicit TfrmMetaTagsImportieren(const TRegistryEintraege& settings, QWidget* parent = nullptr);

    // 0 current details, 1 details file, 2 local HTML document, 3 online URL.
    int source() const;
    void setSource(int source);

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    const TRegistryEintraege& m_settings;
    QGroupBox* m_group = nullptr;
    QButtonGroup* m_buttons = nullptr;
    QRadioButton* m_choices[4] = {};
};
