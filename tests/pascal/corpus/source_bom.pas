{ Saved by an editor that starts UTF-8 files with a byte order mark; Free Pascal skips it. }
program source_bom;
var i: integer;
begin
	i := 5;
	writeln('Итог: ', i);
end.
