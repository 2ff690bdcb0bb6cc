#pragma once
#include "config/ConfigDataTemplate.h"

/// The table of rows read from an XML file of the current language: the same static table and
/// build rule as `ConfigDataTemplate`, its rows added by the row type's `InitData` from the file.
template <typename T>
using ConfigDataTemplateXml = ConfigDataTemplate<T>;
