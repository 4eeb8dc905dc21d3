/*
 * Tracks floor contact through trigger events: Awake finds the edge unless one is already
 * assigned, entering or leaving a "Floor" collider writes the flag, and ActiveSwitch itself never
 * touches it.
 */
#include "characters/OnTheFloorSensor.hpp"

#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/scene/GameObject.hpp"

void OnTheFloorSensor::Awake() {
    if (!COL_Sensor) COL_Sensor = gameObject()->GetComponent<engine::EdgeCollider2D>();
}

void OnTheFloorSensor::ActiveSwitch(bool on) {
    if (COL_Sensor) COL_Sensor->SetEnabled(on);
}

void OnTheFloorSensor::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->CompareTag("Floor")) onTheFloorFlag = true;
}

void OnTheFloorSensor::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject()->CompareTag("Floor")) onTheFloorFlag = false;
}
