#include "framework/GameSettings.h"

#include "platform/PreferenceStore.h"

using platform::SettingDecl;
using platform::SettingType;

const std::vector<SettingDecl>& GameSettingDecls() {
  static const std::vector<SettingDecl> table = {
      // Preference store: the 32-byte key string of the encrypted preferences.
      {"aes_key", SettingType::Text, "", true},
      // The folder of the preference file; empty for the user's data folder.
      {"save_dir", SettingType::Text, "", false},

      // Rewarded-video ad service.
      {"ads_game_id", SettingType::Text, "", true},
      {"ads_test_mode", SettingType::Bool, "false", true},

      // The build: installed build code (compared with the newest release's), iOS build code,
      // and whether it is a developer build with the test tools.
      {"build_version_code", SettingType::Int, "1", false},
      {"build_ios_code", SettingType::Int, "1", false},
      {"cheat_build", SettingType::Bool, "false", false},

      // Offer-wall ad service.
      {"TAPJOY_SDK_KEY", SettingType::Text, "", true},

      // The dated events run in the month of this date (MM-dd-yyyy); empty: the current month.
      {"event_calendar", SettingType::Text, "", false},

      // Addresses the game fetches or opens.
      {"version_table_url", SettingType::Text, "", false},
      // The version table's download: the certificate authorities to trust (empty: the
      // system's) and its time-outs.
      {"version_table_ca_file", SettingType::Text, "", false},
      {"version_table_connect_timeout_ms", SettingType::Int, "5000", false},
      {"version_table_timeout_ms", SettingType::Int, "10000", false},
      {"store_url", SettingType::Text, "", false},
      {"support_mail", SettingType::Text, "", false},
      {"fan_page_url", SettingType::Text, "", false},
      {"dev_notes_url", SettingType::Text, "", false},
      {"privacy_policy_url", SettingType::Text, "", false},
      {"terms_of_service_url", SettingType::Text, "", false},

      // Social page and the texts of a social share, per language.
      {"FB_URL", SettingType::Text, "", false},
      {"FB_SHARE_IMAGEURL", SettingType::Text, "", false},
      {"FB_SHARE_TITLE_KR", SettingType::Text, "", false},
      {"FB_SHARE_CAPTION_KR", SettingType::Text, "", false},
      {"FB_SHARE_DESC_KR", SettingType::Text, "", false},
      {"FB_SHARE_TITLE_EN", SettingType::Text, "", false},
      {"FB_SHARE_CAPTION_EN", SettingType::Text, "", false},
      {"FB_SHARE_DESC_EN", SettingType::Text, "", false},
      {"FB_SHARE_TITLE_JP", SettingType::Text, "", false},
      {"FB_SHARE_CAPTION_JP", SettingType::Text, "", false},
      {"FB_SHARE_DESC_JP", SettingType::Text, "", false},
      {"FB_SHARE_TITLE_CN", SettingType::Text, "", false},
      {"FB_SHARE_CAPTION_CN", SettingType::Text, "", false},
      {"FB_SHARE_DESC_CN", SettingType::Text, "", false},
      {"FB_SHARE_TITLE_BR", SettingType::Text, "", false},
      {"FB_SHARE_CAPTION_BR", SettingType::Text, "", false},
      {"FB_SHARE_DESC_BR", SettingType::Text, "", false},
  };
  return table;
}

platform::Settings& GameSettings() {
  static platform::Settings settings(GameSettingDecls());
  return settings;
}

std::filesystem::path GameSaveDir(const std::filesystem::path& commandLineChoice) {
  if (!commandLineChoice.empty()) {
    return commandLineChoice;
  }
  const std::string setting = GameSettings().Text("save_dir");
  return setting.empty() ? platform::PreferenceStore::DefaultFolder()
                         : std::filesystem::path(setting);
}
