#pragma once
#include <functional>
#include <string>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// The one lookup every shown text passes through (singleton: the first to wake). The device's
/// language is read and the lookup bound once, when it starts; Korean and Japanese replace a
/// known English text by its translation, everything else is shown as it stands.
class LanguageData final : public engine::Behaviour, public engine::Current<LanguageData> {
public:
    using myDelegate = std::function<std::string(const std::string&)>;

    ~LanguageData() override {}
    void Awake() override { ClaimCurrent(); }
    void Start() override { LanguageSetting(); }

    /// The system language's name ("English", "Korean", "Japanese", "French", ...).
    std::string language = "English";
    /// The bound lookup; English until LanguageSetting runs.
    myDelegate TXT = [this](const std::string& choice) { return EN(choice); };

    void LanguageSetting();
    void GetDeviceLanguage();
    /// Binds TXT by language as it stands.
    void BindLookup();

    std::string EN(const std::string& choice) const { return choice; }
    std::string KR(const std::string& choice) const;
    std::string JP(const std::string& choice) const;

    /// TXT of the instance; the text unchanged while there is none.
    static std::string Txt(const std::string& choice) { return instance ? instance->TXT(choice) : choice; }
    /// The instance's language; "English" while there is none.
    static std::string Language() { return instance ? instance->language : "English"; }
};
