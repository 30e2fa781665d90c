#pragma once

#include <QString>
#include <exception>

// Root of the system's exceptions. Windows read an error's texts and kind
// through these virtual operations; plain std::exception is shown by what().
class EMException : public std::exception
{
public:
    explicit EMException(QString message = {}, const std::exception* inner = nullptr);
    ~EMException() override = default;

    const char* what() const noexcept override;

    virtual int MacCode() const { return 0; }
    virtual QString MacMessage() const { return FMessage; }
    virtual QString MacDescription() const { return {}; }
    // What a window shows of the message: the message itself, unless it carries what only a log needs (the
    // statement a database refused).
    virtual QString TekstDlaOperatora() const { return MacMessage(); }
    // 0 error, 1 refusal or input error, 2 information.
    virtual int PodajRodzaj() const { return 0; }
    virtual QString PodajTytul() const;
    virtual QString PodajModul() const { return {}; }
    // Copies the message and inner text of another exception of the family.
    virtual void Assign(const EMException& source);

    // What the inner exception said when this one was made; the inner object
    // itself is not kept, its life ends with the handler that caught it.
    const QString& MacInnerMessage() const { return FInnerMessage; }
    void SetMessage(const QString& message);

    // Shows the error to the operator through TxTools::MsgBox (so a test or a
    // batch run answers it): its title as the caption, message, description
    // and inner message as the text, the icon by its kind.
    void ShowNow() const;
    // The same for any caught exception; others than the family show what().
    static void ShowExceptionNow(const std::exception& e);

protected:
    QString FMessage;
    QString FInnerMessage;

private:
    mutable QByteArray FWhat;
};
