// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// TForm1: the demo's settings window. The user composes a task dialog from
// its check boxes, radio buttons and edits, shows it with demodialog and
// reads the result in resultlabel.
#pragma once

#include "VennabyTaskDialog/taskdialog.h"

#include <QWidget>

#include <memory>

class DesignStyle;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm1;

// The one dialog object that every action of the window reuses. FormCreate
// creates it and FormDestroy frees it.
extern TTaskDialog *demodialog;
// The settings window, once created.
extern TForm1 *Form1;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the designed window and runs FormCreate.
    explicit TForm1(QWidget *parent = nullptr);
    // Runs FormDestroy.
    ~TForm1() override;

    // Designed controls, one field per control, named like the control.
    QPushButton *showbutton = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button3 = nullptr;

    QGroupBox *OSGroupbox = nullptr;
    QCheckBox *nonvistacb = nullptr;
    QCheckBox *vistaonnonvistacb = nullptr;

    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QRadioButton *RadioButton5 = nullptr;
    QRadioButton *RadioButton6 = nullptr;
    QRadioButton *RadioButton7 = nullptr;

    QGroupBox *GroupBox2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox4 = nullptr;
    QCheckBox *CheckBox9 = nullptr;
    QCheckBox *CheckBox7 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *CheckBox6 = nullptr;
    QCheckBox *CheckBox8 = nullptr;

    QGroupBox *GroupBox5 = nullptr;
    QCheckBox *custcb = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *Edit6 = nullptr;

    QGroupBox *GroupBox4 = nullptr;
    QCheckBox *CheckBox10 = nullptr;
    QCheckBox *CheckBox11 = nullptr;
    QCheckBox *CheckBox14 = nullptr;
    QCheckBox *CheckBox16 = nullptr;
    QCheckBox *CheckBox12 = nullptr;
    QCheckBox *CheckBox13 = nullptr;
    QCheckBox *CheckBox15 = nullptr;
    QCheckBox *CheckBox17 = nullptr;

    QGroupBox *GroupBox8 = nullptr;
    QCheckBox *oldstylecheckbox = nullptr;

    QGroupBox *GroupBox3 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QLabel *Label8 = nullptr;
    QLineEdit *Edit8 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *Edit9 = nullptr;

    QGroupBox *GroupBox7 = nullptr;
    QLabel *resultlabel = nullptr;

    QGroupBox *GroupBox9 = nullptr;
    QRadioButton *RadioButton13 = nullptr;
    QRadioButton *RadioButton14 = nullptr;
    QRadioButton *RadioButton15 = nullptr;
    QRadioButton *RadioButton16 = nullptr;
    QRadioButton *RadioButton17 = nullptr;
    QRadioButton *RadioButton18 = nullptr;

public slots:
    void Button1Click();
    void showbuttonClick();
    void Button2Click();
    void DoDemo();
    void FormCreate();
    void Button3Click();
    void nonvistacbClick();
    // Writes the result number, and the verification and radio results
    // where the window asks for them, into resultlabel.
    void reportresult(int result);
    void Button4Click();
    void vistaonnonvistacbClick();
    void oldstylecheckboxClick();
    void FormDestroy();

public:
    // The window's progress handler: keeps button 2 (Cancel) disabled while
    // the position climbs by 4 and clicks it once the position reaches 100.
    // Sender must be a TTaskDialog; anything else is a programming error and
    // throws std::bad_cast.
    void DialogProgress(TObject *Sender, std::int32_t &Pos, TTaskDialogProgressState &State);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SetVistaFont();
    void createControls();
    void applyTabOrder();
    // Puts every control at its designed place for the window's layout
    // direction: right to left, at the mirror image of that place in its
    // parent.
    void placeForDirection();

    // The look the fixed layout was drawn for; every control uses it.
    std::unique_ptr<DesignStyle> style_;
    bool centred_ = false;
    // The controls stand at the mirror image of their designed places.
    bool mirrored_ = false;
};
