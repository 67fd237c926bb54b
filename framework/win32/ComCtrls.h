// The tool bar over the system's tool bar control.
//
//   TToolBar     a row of buttons with images from an image list, flat or not,
//                with tips from the buttons' hints
//   TToolButton  one button or separator of a tool bar
#pragma once

#include "framework/win32/Controls.h"
#include "framework/win32/ImageList.h"

namespace vx {

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };
extern const TEnumInfo ToolButtonStyleInfo;

class TToolBar;

class TToolButton : public TControl {
    VX_CLASS(TToolButton, TControl)

    explicit TToolButton(TComponent* owner);

    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    bool Down() const { return down_; }
    void SetDown(bool value);
    void SetEnabled(bool value) override;
    void SetVisible(bool value) override;
    void SetParent(TWinControl* parent) override;
    int Command() const { return command_; }
    TToolBar* ToolBar() const;

private:
    void Changed();
    TToolButtonStyle style_ = tbsButton;
    int imageIndex_ = -1;
    bool down_ = false;
    int command_;
};

class TToolBar : public TWinControl {
    VX_CLASS(TToolBar, TWinControl)

    explicit TToolBar(TComponent* owner);

    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* value);
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int value);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int value);

    int ButtonCount() const;
    TToolButton* Buttons(int index) const;
    // Puts the buttons into the system control again after a change.
    void UpdateButtons();

protected:
    void CreateParams(TCreateParams& params) override;
    void InitializeWnd() override;
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

private:
    TToolButton* ButtonByCommand(int command) const;
    bool flat_ = false;
    TImageList* images_ = nullptr;
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    std::wstring tipText_;  // kept while the tip shows it
};

void RegisterComControls();

}  // namespace vx
