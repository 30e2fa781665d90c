#pragma once

#include <QComboBox>
#include <functional>

// A drop-down list that lets its window refill the items just before they drop down.
class TListaRozwijana : public QComboBox
{
public:
    using QComboBox::QComboBox;

    std::function<void()> OnDropDown;

    void showPopup() override
    {
        if (OnDropDown)
            OnDropDown();
        QComboBox::showPopup();
    }
};
