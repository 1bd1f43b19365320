// The element detail of the physics add-in (module type 249): the
// element's photograph, symbol, number, name, category, series,
// description, electron configuration and weight. It opens beside the
// periodic table and follows its element, and can bring the table back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/KitBitmap.h"
#include "toolkit/widgets/QDModuleWindow.h"

class KitTextBox;

class QuarkelDetailModuleWindow : public QDModuleWindow {
public:
    static constexpr unsigned short kSymbolColour = 0x633F;
    static constexpr unsigned short kTextColour = 0x5ACB;

    QuarkelDetailModuleWindow(KitRect rect, QDMainFrame* frame, short element);
    ~QuarkelDetailModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    // Shows the current element and passes it to the table beside.
    void UpdateInformation();
    // Shows the periodic table beside the detail.
    void OnPeriodModule();

    void SetElement(int n) { element = static_cast<short>(n); }
    short Element() const { return element; }

    // What the lines show.
    const std::string& NumberLine() const { return number; }
    const std::string& SymbolLine() const { return symbol; }
    const std::string& NameLine() const { return name; }
    const std::string& CategoryLine() const { return category; }
    const std::string& SeriesLine() const { return seriesText; }
    const std::string& ConfigurationLine() const { return configuration; }
    const std::string& WeightLine() const { return weight; }
    const std::string& RawWeight() const { return rawWeight; }
    const KitBitmap& Picture() const { return picture; }
    const uint16_t* Pixels() const { return pixels.empty() ? nullptr : pixels.data(); }

private:
    void Refresh();
    void Store();

    short rotating = 0;
    std::string number, symbol, name, category, seriesText, configuration, weight, rawWeight;
    KitTextBox* description = nullptr;
    KitBitmap picture;
    std::vector<uint16_t> pixels;
    short element = 1;
};
