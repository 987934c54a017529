#pragma once
// The control through which the user picks the interface language: fills the dropdown on its own
// object with one option per offered language, named in that language, keeps the selection equal
// to the current language and sets the current language when the user picks an option.
// Option i always stands for entry i of NowLanguage's PossibleLanguages: options that the dropdown
// brings from the scene are replaced.
#include <string>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "language/records/LanguageId.h"

namespace Engine {
class Dropdown;
}

namespace Language {

class LanguageDropdown : public Engine::ComponentOf<LanguageDropdown> {
public:
    // The name of each language as the dropdown shows it.
    const std::unordered_map<LanguageId, std::string>& DropdownItemsLocalization() const {
        return _dropdownItemsLocalization;
    }

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Sets the current language to entry dropdownIndex of PossibleLanguages; an index outside the
    // list throws std::out_of_range and changes nothing.
    void SetLanguage(int dropdownIndex);
    void LanguageChange(LanguageId language);

    Engine::Dropdown* _dropdown = nullptr;
    std::unordered_map<LanguageId, std::string> _dropdownItemsLocalization;
    Engine::LifeToken _life;
};

}  // namespace Language
