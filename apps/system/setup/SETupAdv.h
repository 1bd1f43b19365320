// The advanced format dialog: the Fourier transform's definition, whether
// its variable is taken as positive real, and the FFT's scaling constant,
// each choice shown as its formula in a read-only math window.
#pragma once

#include "apps/system/setup/SetupDialog.h"
#include "mathedit/CLinearMathObject.h"

class TabArrowMathWindowQD;

class SETupAdv : public SetupDialog {
public:
    static constexpr unsigned short DefinitionId = 1083, FFTId = 1084, PositiveId = 1085;
    static constexpr unsigned short NotebookId = 3001;

    SETupAdv();

    unsigned short Message(const KitMessage& m) override;
    void SetDataComboBox();
    void SetCurrentFourier();
    void SetCurrentFFT();
    static CLinearMathObject GetFourierMathObject(int index);
    static CLinearMathObject GetFFTMathObject(int index);
    void SetDefaults();
    void WriteSettings() override;
    void ShowDefaults() override { SetDefaults(); }

    KitComboBox* DefinitionBox() const { return definition; }
    KitComboBox* FFTBox() const { return fft; }
    KitCheckBox* PositiveBox() const { return positive; }
    TabArrowMathWindowQD* FourierPreview() const { return fourierPreview; }
    TabArrowMathWindowQD* FFTPreview() const { return fftPreview; }
    // How many times a preview was rebuilt.
    int previewBuilds = 0;

private:
    void ShowPreview(TabArrowMathWindowQD* preview, KitComboBox* box, short gap, const CLinearMathObject& object);

    KitComboBox* definition = nullptr;
    KitComboBox* fft = nullptr;
    KitCheckBox* positive = nullptr;
    TabArrowMathWindowQD* fourierPreview = nullptr;
    TabArrowMathWindowQD* fftPreview = nullptr;
};
