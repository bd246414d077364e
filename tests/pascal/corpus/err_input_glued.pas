{ Letters glued to a number are not a number: 106. }
program err_input_glued;
var a, b: integer;
begin
  read(a);
  writeln(a);
  read(b);
  writeln(b);
end.
