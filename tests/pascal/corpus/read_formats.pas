{ Free Pascal reads more than decimal numbers: $hex, 0x hex, %binary, &octal, leading zeros, signs. }
program read_formats;
var i, x: integer;
begin
  for i := 1 to 9 do
  begin
    read(x);
    write(x, ' ')
  end;
  writeln;
end.
