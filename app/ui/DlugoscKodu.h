#pragma once

#include <QSpinBox>
#include <functional>

class QLineEdit;

// The up-down of a barcode length with its edit, which reads "13 znaków": the edit is the one the main
// window's options and tests know by its own name.
class TDlugoscKodu : public QSpinBox
{
public:
    TDlugoscKodu(QWidget* rodzic, const QString& nazwa, const QString& nazwaEdycji);

    QLineEdit* Edycja() const { return lineEdit(); }
    // Runs after a step by the arrows, the keys or the wheel: the operator's click, not a value set by code.
    std::function<void()> PoKliknieciu;
    void stepBy(int kroki) override;
    // "1 znak", "2 znaki" ... "4 znaków": the Polish plural of the count.
    static QString Tekst(int dlugosc);

protected:
    QString textFromValue(int wartosc) const override;
    int valueFromText(const QString& tekst) const override;
    QValidator::State validate(QString& tekst, int& pozycja) const override;
};
