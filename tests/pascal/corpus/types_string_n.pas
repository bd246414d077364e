{ string[N]: assignment and read keep its first N characters. }
program types_string_n;
type TCode = string[4];
var code: TCode;
    name: string[10];
    s: string;
    i: integer;
begin
  code := 'ABCDEFG';
  writeln(code, ' ', length(code));
  readln(name);
  writeln('[', name, '] ', length(name));
  readln(name);
  writeln('[', name, '] ', length(name));
  s := name + code;
  writeln(s);
  code := '';
  for i := 1 to 6 do
    code := code + chr(ord('a') + i);
  writeln(code);
  code[2] := '*';
  writeln(code);
end.
