var i: integer;
function h: char;
begin
  i := i + 1;
  Result := chr(64 + i);
end;
begin
  i := 0;
  writeln(h + h);
end.
