// placeholder so the layer has a source
