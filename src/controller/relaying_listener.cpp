#include "controller/relaying_listener.h"

#include <cstdint>
#include <string>
#include <utility>

namespace {

class RelayingListener : public SaveDataListener {
public:
    RelayingListener(FileWork::Link link, SaveDataListener* target)
        : m_link(std::move(link)), m_target(target) {}

    void on_save_data_message(const std::string& message) override {
        m_link.post([target = m_target, message](ViewInterface&) {
            target->on_save_data_message(message);
        });
    }
    void on_byte_data_pattern_location_found(std::uint32_t pattern_int,
                                             std::uint64_t location_int) override {
        m_link.post([target = m_target, pattern_int, location_int](ViewInterface&) {
            target->on_byte_data_pattern_location_found(pattern_int, location_int);
        });
    }
    void on_byte_data_pattern_value_found(std::uint32_t pattern_int,
                                          std::uint32_t value_int) override {
        m_link.post([target = m_target, pattern_int, value_int](ViewInterface&) {
            target->on_byte_data_pattern_value_found(pattern_int, value_int);
        });
    }

private:
    FileWork::Link m_link;
    SaveDataListener* m_target;
};

} // namespace

std::shared_ptr<SaveDataListener> relaying_listener(const FileWork::Link& link,
                                                    SaveDataListener* target) {
    return std::make_shared<RelayingListener>(link, target);
}
