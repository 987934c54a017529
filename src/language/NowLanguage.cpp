#include "language/NowLanguage.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/IDevice.h"
#include "platform/ISettingsStore.h"

namespace Language {

namespace {
struct Binding {
    Platform::ISettingsStore* store = nullptr;
    const Platform::IDevice* device = nullptr;
    std::unique_ptr<NowLanguage> instance;
};
Binding& TheBinding() {
    static Binding binding;
    return binding;
}
}  // namespace

void NowLanguage::Bind(Platform::ISettingsStore& store, const Platform::IDevice& device) {
    TheBinding().store = &store;
    TheBinding().device = &device;
}

void NowLanguage::Reset() { TheBinding().instance.reset(); }

NowLanguage& NowLanguage::Instance() {
    Binding& b = TheBinding();
    if (!b.instance) {
        if (!b.store || !b.device) {
            throw std::logic_error("NowLanguage used before a settings store and device were bound");
        }
        b.instance.reset(new NowLanguage(*b.store, *b.device));
    }
    return *b.instance;
}

const std::vector<LanguageId>& NowLanguage::OfferedLanguages() {
    static const std::vector<LanguageId> offered{LanguageId::English, LanguageId::Portuguese, LanguageId::Indonesian};
    return offered;
}

NowLanguage::NowLanguage(Platform::ISettingsStore& store, const Platform::IDevice& device)
    : _store(store), _possibleLanguages(OfferedLanguages()) {
    LanguageId chosen;
    if (_store.HasKey(LANGKEY)) {
        chosen = static_cast<LanguageId>(_store.GetInt(LANGKEY));
    } else {
        chosen = static_cast<LanguageId>(device.SystemLanguage());
    }
    SetLanguage(IsPossible(chosen) ? chosen : LanguageId::English);
}

bool NowLanguage::IsPossible(LanguageId id) const {
    return std::find(_possibleLanguages.begin(), _possibleLanguages.end(), id) != _possibleLanguages.end();
}

void NowLanguage::SetLanguage(LanguageId value) {
    if (value == _language) return;
    _language = value;
    _store.SetInt(LANGKEY, static_cast<int>(value));
    OnLanguageChange.Raise(value);
}

}  // namespace Language
