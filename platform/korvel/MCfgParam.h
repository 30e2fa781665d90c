#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// One configuration parameter: a name and its value kept as one stored text.
// Typed reads go through the OnDecode event when one is bound, else through the
// default conversion of the asked kind; typed writes likewise through OnEncode.
// The editor asks OnGetText for a cell's text and hands an entry to OnSetText.
// A kind of parameter that keeps its value in a range may instead derive from
// this class and override the text conversions (and the typed accessors), and
// Clone.
class TMCfgParam
{
public:
    // How the configuration editor offers the value.
    enum TMEditStyle { mesNone = 0, mesDrop = 1, mesUpDown = 2, mesButton = 3, mesCalendar = 4 };
    // The forms in which a value is asked for or given.
    enum TMFieldType { mftString = 0, mftInteger = 1, mftFloat = 2, mftExtended = 3, mftDateTime = 4 };

    // text (out), display flag: true for the cell's shown text, false for the text an edit starts with.
    using TOnGetText = std::function<void(TMCfgParam&, QString&, bool)>;
    // text entered, index of the chosen drop-list item (outside the list when none was chosen).
    using TOnSetText = std::function<void(TMCfgParam&, const QString&, int)>;
    // asked kind; outputs text, integer, floating, extended, date and time.
    using TOnDecode = std::function<void(const TMCfgParam&, int, QString&, int&, double&, double&, TDateTime&)>;
    // given kind; inputs text, integer, floating, extended, date and time.
    using TOnEncode = std::function<void(TMCfgParam&, int, const QString&, int, double, double, TDateTime)>;
    // up-down: false for the up arrow, true for the down arrow; button: set to whether a dialog was accepted.
    using TOnBtnClick = std::function<void(TMCfgParam&, bool&)>;
    using TOnPrepareDropList = std::function<void(TMCfgParam&)>;
    // The calendar about to open: the date it opens on (in: its own starting date) and, when set, the
    // earliest and the latest date it offers.
    struct TCalendarRecord {
        TDateTime Date;
        std::optional<TDateTime> MinDate;
        std::optional<TDateTime> MaxDate;
    };
    using TOnPrepareCalendar = std::function<void(TMCfgParam&, TCalendarRecord&)>;
    using TOnSetDateTime = std::function<void(TMCfgParam&, TDateTime)>;

    TOnGetText OnGetText;
    TOnSetText OnSetText;
    TOnDecode OnDecode;
    TOnEncode OnEncode;
    TOnBtnClick OnBtnClick;
    TOnPrepareDropList OnPrepareDropList;
    TOnPrepareCalendar OnPrepareCalendar;
    TOnSetDateTime OnSetDateTime;

    TMCfgParam() = default;
    TMCfgParam(QString name, QString value);
    virtual ~TMCfgParam() = default;
    // A copy of the same dynamic kind; every derived kind overrides it.
    virtual std::unique_ptr<TMCfgParam> Clone() const;

    const QString& GetName() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    // Names compare without regard to letter case.
    bool HasName(const QString& name) const;

    // The stored text, unchanged, without decoding or encoding.
    const QString& GetValue() const { return FValue; }
    void SetValue(const QString& value) { FValue = value; }

    virtual QString GetAsString() const;
    virtual void SetAsString(const QString& value);
    // A stored text that is not a number reads as 0; a fraction is truncated.
    virtual int GetAsInteger() const;
    virtual void SetAsInteger(int value);
    // Floating values are for display and arithmetic of the editor; stored
    // with a point and as many digits as it takes to read back the same value.
    virtual double GetAsExtended() const;
    virtual void SetAsExtended(double value);
    virtual Currency GetAsCurrency() const;
    virtual void SetAsCurrency(Currency value);
    // Any form the date tools read (compact digits "20000101", ISO, dotted);
    // written in the compact form to the second. No date reads as day 0.
    virtual TDateTime GetAsDateTime() const;
    virtual void SetAsDateTime(TDateTime value);

    // Stored text -> text the typed reads parse. Identity here.
    virtual QString DefaultDecode(QString stored) const;
    // Text made by a typed write -> text to store. Identity here.
    virtual QString DefaultEncode(QString value) const;
    // The package's own conversion of one kind, for handlers that treat only some kinds themselves: fills the
    // asked kind's output from the stored text, or stores the given kind's input.
    void DefaultDecode(int kind, QString& text, int& integer, double& floating, double& extended,
                       TDateTime& dateTime) const;
    void DefaultEncode(int kind, const QString& text, int integer, double floating, double extended,
                       TDateTime dateTime);

    // The text of the editor's cell: OnGetText when bound, else the text form of the value.
    QString GetText(bool display);
    // An entry of the editor: OnSetText when bound, else stored as the text form.
    void SetText(const QString& text, int index = -1);

    const QString& GetTitle() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }
    int GetEditStyle() const { return FEditStyle; }
    void SetEditStyle(int style) { FEditStyle = style; }
    bool GetAllowEdit() const { return FAllowEdit; }
    void SetAllowEdit(bool allow) { FAllowEdit = allow; }
    // Most characters the editor accepts; 0 for no limit.
    int GetEditLimit() const { return FEditLimit; }
    void SetEditLimit(int limit) { FEditLimit = limit; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }
    QStringList& GetDropList() { return FDropList; }
    const QStringList& GetDropList() const { return FDropList; }
    void SetDropList(const QStringList& items) { FDropList = items; }
    // Rows the drop list shows when it opens; 0 leaves it to the editor.
    int GetDropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int rows) { FDropDownCount = rows; }
    // The catalogue number of the parameter, -1 when it has none.
    int GetNumber() const { return FNumber; }
    void SetNumber(int number) { FNumber = number; }
    // Whether the value came from a store (configuration table, file) rather
    // than from the default.
    bool GetPresent() const { return FPresent; }
    // A whole number the owner of the parameter keeps with it (a driver's mark of the parameter).
    int GetTag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    void SetPresent(bool present) { FPresent = present; }

protected:
    TMCfgParam(const TMCfgParam&) = default;
    TMCfgParam& operator=(const TMCfgParam&) = default;

private:
    int DefaultInteger() const;
    double DefaultExtended() const;
    TDateTime DefaultDateTime() const;
    void Encode(int kind, const QString& text, int integer, double floating, double extended,
                TDateTime dateTime);

    QString FName;
    QString FValue;
    QString FTitle;
    QStringList FDropList;
    int FEditStyle = mesNone;
    int FEditLimit = 0;
    int FDropDownCount = 0;
    int FNumber = -1;
    int FTag = 0;
    bool FAllowEdit = true;
    bool FVisible = true;
    bool FPresent = false;
};
